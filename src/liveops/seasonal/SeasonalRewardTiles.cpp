/*
 * Turns seasonal rewards and bundles into picture-and-text entries, and entries into styled tiles
 * laid out in rows. The entry functions decide what is shown and in which order; the tile function
 * adds the running event's text colours, and the row function splits the tiles over lines. Nothing
 * here keeps state: configuration, pictures and style are looked up on each call.
 */
#include "liveops/seasonal/SeasonalRewardTiles.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/PairController.h"
#include "liveops/seasonal/SeasonalEventConfig.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/profile/ProfileController.h"

namespace tandix {

// MultiplierTime is multiplied by 60 before it is formatted, so a value of 60 is passed on as
// 3600. The one booster number stands beside a single gift picture.
RewardEntries SeasonalBundleEntries(const SeasonalEventController& event, const SeasonalEventIAPBundleDTO& bundle) {
    return {
        {GoldPicture(bundle.Currency), fmt::format("{}", bundle.Currency)},
        {Icon::Gift, fmt::format("x{}", bundle.Boosters)},
        {event.GetEventIcon(), fmt::format("x{}", event.GetIAPMultiplier())},
        {Icon::Clock, "+" + TimeController::GetPrettyTimeText(bundle.MultiplierTime * 60, false, true)},
    };
}

// Any type other than Color gets the red swatch.
const Swatch& SeasonalSwatch(const SeasonalEventController& event) {
    return event.GetEventType() == SeasonalEventType::Color ? Theme::Pink : Theme::Red;
}

Image StickerPicture(const std::string& stickerId) {
    const ProfileSticker* sticker = ProfileStickerIndex::Shipped().Find(stickerId);
    return sticker ? Image(sticker->picture) : Image("🏷️");
}

// The order of the checks is the order of the tiles. Amounts of zero add no tile, and neither does
// an event item without a configuration, so an empty result is possible.
RewardEntries SeasonalRewardEntries(const SeasonalEventRewardBase& reward) {
    RewardEntries entries;
    // A sticker, when it has a picture, and an event item are their pictures alone.
    if (!reward.StickerID.empty()) {
        if (const std::optional<Image> sticker =
                Controllers().ProfileController->GetSpriteForStickerId(reward.StickerID))
            entries.push_back({*sticker, ""});
    }
    if (reward.HasMatchItemReward) {
        const PairMatchItemConfig* item = Controllers().PairController->GetConfigForType(reward.EventMatchItem);
        if (item) entries.push_back({item->Icon(), ""});
    }
    if (reward.GoldRewardAmount > 0)
        entries.push_back({GoldPicture(reward.GoldRewardAmount), fmt::format("{}", reward.GoldRewardAmount)});
    if (reward.InfiniteLifeRewardMinutes > 0)
        entries.push_back({LifePicture(true), InfiniteLifeText(reward.InfiniteLifeRewardMinutes)});
    // Three boosters give three tiles, while four give one gift tile. That tile takes its number
    // from the first booster, so four boosters of 2 each show "+2", not "+8".
    if (reward.PowerUpRewardList.size() > 3) {
        entries.push_back({Icon::Gift, fmt::format("+{}", reward.PowerUpRewardList.front().powerUpAmount)});
    } else {
        for (const PowerUpDTO& booster : reward.PowerUpRewardList)
            entries.push_back({BoosterPicture(booster.powerUpType), fmt::format("+{}", booster.powerUpAmount)});
    }
    return entries;
}

RewardEntries SeasonalRewardEntries(const SeasonalEventReward& reward) {
    // The cast selects the overload for the base type; without it this function would call itself
    // without end.
    RewardEntries entries = SeasonalRewardEntries(static_cast<const SeasonalEventRewardBase&>(reward));
    for (const SeasonalEventRewardBase& extra : reward.additionalRewards) {
        const RewardEntries more = SeasonalRewardEntries(extra);
        entries.insert(entries.end(), more.begin(), more.end());
    }
    return entries;
}

Ui SeasonalRewardTile(const RewardEntry& entry, float size, Handle<LabelWidget>* text) {
    Handle<LabelWidget> number;
    Ui tile = RewardTile(entry, size, &number);
    // A tile may come without a label, and the controllers may not exist yet; the tile then keeps
    // its default style.
    if (number && ControllerManager::Instance()) {
        const SETextStyle look = Controllers().SeasonalEventController->GetTextStyle(EventTextStyle::General);
        // Starts from the label's own style, so an empty colour in the event's style leaves that
        // part as it was.
        TextStyle drawn = number->Style();
        if (!look.MainColor.empty()) drawn.fill = ParseStyleColor(look.MainColor);
        if (!look.TextMat.empty()) drawn = drawn.Outlined(ParseStyleColor(look.TextMat));
        number->SetStyle(drawn);
    }
    // The caller's handle is overwritten even when the tile has no label, so it must be checked
    // before use.
    if (text) *text = number;
    return tile;
}

// Both divisions round up: 5 entries with at most 4 per line need 2 lines, then 3 per line, giving
// 3 and 2 instead of 4 and 1. `mostPerLine` must be at least 1.
Ui SeasonalRewardRow(const RewardEntries& entries, float size, int mostPerLine) {
    const int count = static_cast<int>(entries.size());
    // At least one line, because the next division uses this count. With no entries perLine is 0,
    // but the loop that takes the remainder by it does not run.
    const int lines = std::max(1, (count + mostPerLine - 1) / mostPerLine);
    const int perLine = (count + lines - 1) / lines;
    Ui rows = Column().Gap(size * 0.06f);
    Widget* row = nullptr;
    for (int i = 0; i < count; ++i) {
        // True at index 0, so `row` is set before the first tile is added.
        if (i % perLine == 0) row = rows->Add(Row().Gap(size * 0.18f));
        row->Add(SeasonalRewardTile(entries[i], size));
    }
    return rows;
}

}  // namespace tandix
