/*
 * Builds the event popup's tier list and scrolls it to the player's place. Init reads the rules
 * from the seasonal controller and the stored progress from the user controller, makes one row per
 * tier and hands each row its reward and its claimed and unlocked state. A row draws its card
 * first, which binds the slot that the reward tiles then fill. Scrolling runs last, as a task that
 * waits a frame.
 */
#include "liveops/seasonal/SeasonalEventRewardsPanel.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"

namespace tandix {

// Can run again on the same row, since the old card is cleared first. Tiers count from 1 but score
// requirements from 0, so tier 3 reads GetMatchScoreReq(2). The grand prize's yellow wins over the
// unlocked green.
void SeasonalEventRewardTierItem::InitializeSeasonalEventRewardTierItem(int tier, const SeasonalEventReward* reward,
                                                                        bool isClaimed, bool isUnlocked) {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    const bool grand = tier == event.GetGrandPrizeTier();
    const Ui number = grand ? Ui(Picture(Icon::Crown).Size(96))
                            : Ui(Pill({Label(std::to_string(tier), Theme::Heading.Sized(40)).Plain()}).Width(96));
    Clear();
    Add(Card(grand        ? Theme::Yellow
             : isUnlocked ? Theme::Green
                          : Theme::Cream,
             {number,
              Column({Label(fmt::format("{}", event.GetMatchScoreReq(tier - 1)), Theme::Heading.Sized(44)),
                      Picture(event.GetEventIcon()).Size(48)})
                  .Gap(0)
                  .Width(150),
              Stack().Grow().Bind(_rewards), isClaimed ? Picture(Icon::Check).Size(70) : Spacer(70)})
            .Horizontal()
            .Gap(12)
            .FillWidth());
    SetWidgetName(grand ? "seasonal-grand-prize" : "");
    ShowRewardItems(reward, isClaimed);
}

// The tier's reward, then its additional rewards in order.
void SeasonalEventRewardTierItem::ShowRewardItems(const SeasonalEventReward* reward, bool /*isClaimed*/) {
    // The slot exists only after the card has been built, so a call before that does nothing.
    if (!_rewards) return;
    _rewards->Clear();
    if (reward) _rewards->Add(SeasonalRewardRow(SeasonalRewardEntries(*reward), 96, 4));
}

// Without stored progress nothing counts as claimed or reached, and the list opens at the top.
void SeasonalEventRewardsPanel::Init() {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const int reached = progress ? progress->currentRewardIndex : 0;
    const int tiers = event.GetGrandPrizeTier();
    const auto isClaimed = [progress](int index) {
        return progress && std::ranges::find(progress->seasonalEventClaimedRewardIndexes, index) !=
                               progress->seasonalEventClaimedRewardIndexes.end();
    };
    UiList rows;
    for (int i = 0; i < tiers; ++i) {
        Handle<SeasonalEventRewardTierItem> item;
        rows.push_back(View<SeasonalEventRewardTierItem>().FillWidth().Bind(item));
        // With 3 tiers reached, indexes 0 to 2 are unlocked, shown as tiers 1 to 3.
        item->InitializeSeasonalEventRewardTierItem(i + 1, event.GetReward(i), isClaimed(i), i < reached);
    }
    Clear();
    Add(Scroll(rows).Gap(10).Cover().Named("seasonal-tiers").Bind(_scroll));
    // With 10 tiers and 3 reached this passes 0.7, which ScrollTo turns into 30% of the way down.
    // The clamp covers a reached count above the tier count, and the check for 0 tiers avoids a
    // division by zero.
    Run(ScrollTo(tiers > 0 ? std::clamp(static_cast<float>(tiers - reached) / static_cast<float>(tiers), 0.0f, 1.0f)
                           : 1.0f));
}

// `fromBottom` 1 is the top of the list; the length is known once the list is laid out.
Task SeasonalEventRewardsPanel::ScrollTo(float fromBottom) {
    co_await NextFrame();
    if (_scroll) _scroll->ScrollTo((1.0 - fromBottom) * _scroll->MaxScrollPosition());
}

}  // namespace tandix
