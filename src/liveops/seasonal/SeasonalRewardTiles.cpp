#include "liveops/seasonal/SeasonalRewardTiles.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "gameplay/catalogue/PairController.h"
#include "liveops/seasonal/SeasonalEventConfig.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/ui/Theme.h"
#include "ui/theme/Icon.h"

namespace tandix {

RewardEntries SeasonalBundleEntries(const SeasonalEventController& event, const SeasonalEventIAPBundleDTO& bundle) {
    return {
        {GoldPicture(bundle.Currency), fmt::format("{}", bundle.Currency)},
        {Icon::Gift, fmt::format("x{}", bundle.Boosters)},
        {event.GetEventIcon(), fmt::format("x{}", event.GetIAPMultiplier())},
        {Icon::Clock, "+" + TimeController::GetPrettyTimeText(bundle.MultiplierTime * 60, false, true)},
    };
}

const Swatch& SeasonalSwatch(const SeasonalEventController& event) {
    return event.GetEventType() == SeasonalEventType::Color ? Theme::Pink : Theme::Red;
}

Image StickerPicture(const std::string& stickerId) {
    const ProfileSticker* sticker = ProfileStickerIndex::Shipped().Find(stickerId);
    return sticker ? Image(sticker->picture) : Image("🏷️");
}

RewardEntries SeasonalRewardEntries(const SeasonalEventRewardBase& reward) {
    RewardEntries entries;
    if (!reward.StickerID.empty()) entries.push_back({StickerPicture(reward.StickerID), "Sticker"});
    if (reward.HasMatchItemReward) {
        const PairMatchItemConfig* item = Controllers().PairController->GetConfigForType(reward.EventMatchItem);
        if (item) entries.push_back({item->Icon(), "New!"});
    }
    if (reward.GoldRewardAmount > 0)
        entries.push_back({GoldPicture(reward.GoldRewardAmount), fmt::format("{}", reward.GoldRewardAmount)});
    if (reward.InfiniteLifeRewardMinutes > 0)
        entries.push_back({LifePicture(true), InfiniteLifeText(reward.InfiniteLifeRewardMinutes)});
    if (reward.PowerUpRewardList.size() > 3) {
        entries.push_back({Icon::Gift, fmt::format("+{}", reward.PowerUpRewardList.front().powerUpAmount)});
    } else {
        for (const PowerUpDTO& booster : reward.PowerUpRewardList)
            entries.push_back({BoosterPicture(booster.powerUpType), fmt::format("+{}", booster.powerUpAmount)});
    }
    return entries;
}

RewardEntries SeasonalRewardEntries(const SeasonalEventReward& reward) {
    RewardEntries entries = SeasonalRewardEntries(static_cast<const SeasonalEventRewardBase&>(reward));
    for (const SeasonalEventRewardBase& extra : reward.additionalRewards) {
        const RewardEntries more = SeasonalRewardEntries(extra);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

}  // namespace tandix
