/*
 * Turns a reward type and amount into a picture, a scale and a short text. `Initialize` asks
 * `GetSprite` and `GetSize`, which read the view's config, and writes the results into the widgets
 * that `BuildLayout` has bound, so the layout must exist before it runs.
 */
#include "liveops/common/RewardView.h"

#include <ranges>

#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"

namespace tandix {

std::string RewardViewSpriteData::GetSprite(int amount) const {
    // With the default gold entry, 99 shows the coin and 100 the heap. A `BaseAmount` of 0 turns
    // the switch off, whatever the amount.
    return BaseAmount > 0 && amount >= BaseAmount && !GoldBigSprite.empty() ? GoldBigSprite : IconSprite;
}

const RewardViewSpriteData* RewardViewSpriteConfig::GetSpriteData(RewardType rewardType) const {
    // Searches over pointers to the entries, not copies, so that "not found" can be null. The
    // result points into `SpriteData` and is good only while that vector stays unchanged.
    const RewardViewSpriteData* found = FirstOrDefaultWithForLoop(
        SpriteData | std::views::transform([](const RewardViewSpriteData& data) { return &data; }),
        [rewardType](const RewardViewSpriteData* data) { return data->RewardType == rewardType; });
    return found;
}

const RewardViewConfig& RewardViewConfig::Default() {
    // Built at the first call and kept for the whole run, so views may hold a reference to it.
    static const RewardViewConfig config{
        .PowerUpImageSize = 1,
        .GoldImageSize = 1.1f,
        .LifeImageSize = 0.95f,
        .RewardViewSpriteConfig = {.SpriteData =
                                       {
                                           {RewardType::Hint, Icon::Hint},
                                           {RewardType::FreezeTime, Icon::Freeze},
                                           {RewardType::Magnet, Icon::Magnet},
                                           {RewardType::ExtraTime, Icon::ExtraTime},
                                           {RewardType::Gold, Icon::Coin, 100, Icon::Gold3},
                                           {RewardType::LifeReward, Icon::Heart},
                                           {RewardType::InfiniteLifeRewardMinutes, Icon::HeartInfinite},
                                           {RewardType::SkipItsAmount, Icon::SkipIt},
                                           {RewardType::AdBlockDuration, Icon::NoAds},
                                       }},
    };
    return config;
}

void RewardView::BuildLayout() {
    Add(Column({Picture().Size(_size).Bind(_icon), Label(Theme::Amount).Bind(_amount)}).Gap(-12));
}

std::string RewardView::GetSprite(RewardType rewardType, int amount) const {
    const RewardViewSpriteData* data = _config.RewardViewSpriteConfig.GetSpriteData(rewardType);
    // A type without an entry gives an empty picture name.
    if (!data) return {};
    // Only gold, skip-its and ad-free time look at the amount, so only a gold entry can change its picture.
    const bool byAmount = rewardType == RewardType::Gold || rewardType == RewardType::SkipItsAmount ||
                          rewardType == RewardType::AdBlockDuration;
    // 0 can never reach a positive `BaseAmount`, so the other types keep their `IconSprite`.
    return data->GetSprite(byAmount ? amount : 0);
}

float RewardView::GetSize(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Hint:
        case RewardType::FreezeTime:
        case RewardType::Magnet:
        case RewardType::ExtraTime: return _config.PowerUpImageSize;
        case RewardType::LifeReward:
        case RewardType::InfiniteLifeRewardMinutes: return _config.LifeImageSize;
        // Gold shares its scale with skip-its, ad-free time and whatever type is not listed above.
        default: return _config.GoldImageSize;
    }
}

void RewardView::Initialize(int amount, RewardType rewardType) {
    _icon->SetImage(GetSprite(rewardType, amount));
    _icon->SetScale(GetSize(rewardType));
    _amount->SetText(rewardType == RewardType::InfiniteLifeRewardMinutes ? std::to_string(amount) + "m"
                                                                         : "+" + std::to_string(amount));
}

}  // namespace tandix
