/*
 * Answers two questions for the scoring of pairs: whether an item counts for the seasonal event,
 * and whether the player still has a reward to earn points for.
 */
#include "gameplay/match/SeasonalScoring.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "economy/catalogue/PairMatchItemConfig.h"
#include "gameplay/item/PairMatchItem.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"

namespace tandix::SeasonalScoring {

bool Counts(const PairMatchItem& item) {
    const std::vector<PairMatchTags> tags = Controllers().SeasonalEventController->GetEventTags();
    const PairMatchItemConfig* config = item.PairMatchItemConfig;
    // Without event tags each item counts, even one that has no config. With tags, an item without
    // a config never does.
    return tags.empty() || std::ranges::any_of(tags, [config](auto tag) { return config && config->HasTag(tag); });
}

bool HasRewardToWorkFor() {
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    // A missing progress record and a requirement of 0 both mean that there is nothing left to
    // earn.
    return progress && Controllers().SeasonalEventController->GetMatchScoreReq(progress->currentRewardIndex) > 0;
}

}  // namespace tandix::SeasonalScoring
