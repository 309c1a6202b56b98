/*
 * Turns rewards into entries of picture and text, and lays those out as tiles. The overloads for
 * purchases and bundles convert their amounts to ItemRewards, let the first ListRewards do the
 * common part, and then append the ad-free entries it does not cover. RewardRow takes the finished
 * entries and builds a RewardTile for each, so what is left out is decided before layout begins.
 */
#include "economy/rewards/RewardRow.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

const char* BoosterPicture(PowerUpTypes type) {
    const PowerUpConfig* config = Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(type);
    return config ? config->PowerUpSpriteBig : Icon::Gift;
}

const char* LifePicture(bool infinite) {
    if (Controllers().UserController->GetEnergyABStatus() == 1) return infinite ? Icon::EnergyInfinite : Icon::Energy;
    return infinite ? Icon::HeartInfinite : Icon::Heart;
}

// The heaps must stay sorted from largest to smallest, because the first threshold reached wins.
// 2500 fails 8000 and 4000, passes 2000 and gets Gold4; anything below 500 gets Gold1.
const char* GoldPicture(int amount) {
    constexpr std::pair<int, const char*> Heaps[] = {
        {8000, Icon::Gold6}, {4000, Icon::Gold5}, {2000, Icon::Gold4}, {1000, Icon::Gold3}, {500, Icon::Gold2}};
    for (const auto& [least, picture] : Heaps) {
        if (amount >= least) return picture;
    }
    return Icon::Gold1;
}

std::string InfiniteLifeText(int minutes) {
    return TimeController::GetPrettyTimeText(TimeController::AddMinutesToGivenTimestamp(0, minutes));
}

RewardEntries ListRewards(const ItemRewards& rewards) {
    RewardEntries entries;
    // Drops amounts of 0 or less. The text is built by the caller before this test, so the
    // formatting calls below also run for amounts of 0.
    const auto add = [&entries](int amount, const char* picture, std::string text) {
        if (amount > 0) entries.push_back({picture, std::move(text)});
    };
    const auto addCount = [&add](int amount, const char* picture) { add(amount, picture, fmt::format("x{}", amount)); };

    add(rewards.GoldRewardAmount, GoldPicture(rewards.GoldRewardAmount), std::to_string(rewards.GoldRewardAmount));
    add(rewards.InfiniteLifeRewardMinutes, LifePicture(true), InfiniteLifeText(rewards.InfiniteLifeRewardMinutes));
    addCount(rewards.LifeRewardAmount, LifePicture());
    for (const PowerUpDTO& booster : rewards.PowerUpRewardList) {
        addCount(booster.powerUpAmount, BoosterPicture(booster.powerUpType));
    }
    addCount(rewards.SkipItsAmount, Icon::SkipIt);
    add(rewards.AdBlockDuration, Icon::NoAds, fmt::format("{}m", rewards.AdBlockDuration));
    return entries;
}

RewardEntries ListRewards(const PurchaseReward& reward) {
    ItemRewards goods(reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes, reward.PowerUpRewardList,
                      reward.SkipItsRewardAmount, reward.LifeRewardAmount);
    // The purchase holds seconds, while ListRewards prints this field as minutes: 1800 becomes 30
    // and shows as "30m".
    goods.AdBlockDuration = reward.AdBlockRewardDuration / 60;
    RewardEntries entries = ListRewards(goods);
    if (reward.IsRemoveAds || reward.IsRemoveAdsSubscription) entries.push_back({Icon::NoAds, "No Ads"});
    return entries;
}

RewardEntries ListRewards(const BundleAmounts& amounts) {
    const std::vector<PowerUpDTO> boosters = {{PowerUpTypes::Hint, amounts.Hint},
                                              {PowerUpTypes::FreezeTime, amounts.Freeze},
                                              {PowerUpTypes::Magnet, amounts.Magnet},
                                              {PowerUpTypes::ExtraTime, amounts.Extratime}};
    // The second argument is the infinite-life time, as in the overload above, so amounts.Lives is
    // shown as a time and not as a count.
    RewardEntries entries = ListRewards(ItemRewards(amounts.Coins, amounts.Lives, boosters, amounts.Skipit));
    if (amounts.Adblock > 0) entries.push_back({Icon::NoAds, AdFreeTimeText(amounts.Adblock)});
    return entries;
}

std::string AdFreeTimeText(int seconds) {
    // 1800 gives "30m", 90 gives "1m 30s" and 45 gives "45s"; 0 has no rest and gives "0m".
    const int minutes = seconds / 60, rest = seconds % 60;
    if (rest == 0) return fmt::format("{}m", minutes);
    return minutes > 0 ? fmt::format("{}m {}s", minutes, rest) : fmt::format("{}s", rest);
}

Ui RewardTile(const RewardEntry& entry, float size, Handle<LabelWidget>* text, Handle<PictureWidget>* picture) {
    // A size of 150 gives a font of 54. Sizes below 100 keep 36 so that the text stays readable,
    // and sizes above about 222 stop at 80.
    const float fontSize = std::clamp(size * 0.36f, 36.0f, 80.0f);
    const auto label = Label(entry.text, Theme::Title.Sized(fontSize)).SingleLine().MaxWidth(size * 1.2f);
    if (text) label.Bind(*text);
    const auto image = Picture(entry.picture).Size(size);
    if (picture) image.Bind(*picture);
    // The negative gap pulls the label up over the foot of the picture, by about 30 at the default
    // size.
    return Column({image, label}).Gap(-fontSize * 0.55f);
}

Ui RewardRow(const RewardEntries& entries, float size, int mostPerLine) {
    const int count = static_cast<int>(entries.size());
    // Both divisions round up. With five entries and four per line, lines is (5 + 3) / 4 = 2 and
    // perLine is (5 + 1) / 2 = 3, which gives rows of 3 and 2 instead of 4 and 1. With no entries,
    // lines is held at 1 to avoid dividing by zero, and perLine is 0 but the loop that uses it
    // does not run. mostPerLine must be at least 1.
    const int lines = std::max(1, (count + mostPerLine - 1) / mostPerLine);
    const int perLine = (count + lines - 1) / lines;
    const Ui rows = Column().Gap(size * 0.06f);
    Widget* row = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % perLine == 0) row = rows->Add(Row().Gap(size * 0.18f));
        row->Add(RewardTile(entries[i], size));
    }
    return rows;
}

}  // namespace tandix
