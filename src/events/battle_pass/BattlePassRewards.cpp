/*
 * Fills the reward and progress tables a battle pass controller works from, once, in its
 * constructor. Rows written in tier order become tables keyed by tier, counted from 1, for the
 * free and premium lanes. The levels needed per tier are stored twice, as steps and as running
 * totals, the second built from the first. Chest looks are kept as lists, which a separate helper
 * turns into lookups by tier.
 */
#include "core/theme/Icon.h"
#include "events/battle_pass/BattlePassController.h"

namespace tandix {
namespace {

constexpr int BonusBankGold = 100;

// Levels each tier needs after the one before it; tier 1 is reached on joining.
constexpr std::array<int, BattlePassController::TierCount> UnlockFrequencies = {
    0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10};

// The chests' looks, in the order the lanes list them.
const std::vector<BattlePassChestSpriteHolder> FreeChestLooks = {
    {6, Icon::ChestGreenOpen, Icon::ChestGreen, ChestColor::GREEN},
    {11, Icon::ChestSkyBlueOpen, Icon::ChestSkyBlue, ChestColor::SKYBLUE},
    {16, Icon::ChestOrangeOpen, Icon::ChestOrange, ChestColor::ORANGE},
    {21, Icon::ChestPurpleOpen, Icon::ChestPurple, ChestColor::PURPLE},
    {26, Icon::ChestOceanBlueOpen, Icon::ChestOceanBlue, ChestColor::OCEANBLUE},
    {31, Icon::ChestRedOpen, Icon::ChestRed, ChestColor::RED},
};
// Both lanes put chests on the same tiers, but the looks differ: tier 6 is green on the free lane
// and orange here. Purple and red each appear twice in this list, so a colour does not identify a
// tier.
const std::vector<BattlePassChestSpriteHolder> PremiumChestLooks = {
    {6, Icon::ChestOrangeOpen, Icon::ChestOrange, ChestColor::ORANGE},
    {11, Icon::ChestPurpleOpen, Icon::ChestPurple, ChestColor::PURPLE},
    {16, Icon::ChestRedOpen, Icon::ChestRed, ChestColor::RED},
    {21, Icon::ChestOceanBlueOpen, Icon::ChestOceanBlue, ChestColor::OCEANBLUE},
    {26, Icon::ChestPurpleOpen, Icon::ChestPurple, ChestColor::PURPLE},
    {31, Icon::ChestRedOpen, Icon::ChestRed, ChestColor::RED},
};

}  // namespace

BattlePassController::BattlePassController() {
    using enum PowerUpTypes;
    // Gold, minutes of infinite lives, boosters.
    const ItemRewards freeTrack[] = {
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{FreezeTime, 1}}},
        {35, 0, {}},
        {0, 0, {{Hint, 2}}},
        {0, 30, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{Hint, 2}}},
        {0, 0, {{FreezeTime, 1}}},
        {0, 60, {}},
        {25, 0, {{Hint, 1}, {FreezeTime, 1}}},
        {0, 0, {{Magnet, 1}}},
        {50, 0, {}},
        {0, 30, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{FreezeTime, 2}, {Magnet, 2}}},
        {0, 0, {{ExtraTime, 1}}},
        {60, 0, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{Hint, 1}, {FreezeTime, 1}, {ExtraTime, 1}}},
        {0, 45, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{ExtraTime, 1}}},
        {0, 0, {{FreezeTime, 1}}},
        {0, 30, {{Hint, 1}, {FreezeTime, 1}}},
        {0, 0, {{Hint, 1}}},
        {100, 0, {}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Hint, 2}}},
        {0, 0, {{Hint, 5}, {FreezeTime, 5}, {Magnet, 5}, {ExtraTime, 5}}},
    };
    // Tier 1 holds no goods because the premium lane shows the pass itself there. The empty row
    // must stay, or every later reward would move down one tier.
    const ItemRewards premiumTrack[] = {
        {0, 0, {}},
        {0, 15, {}},
        {0, 0, {{Hint, 1}}},
        {0, 0, {{Magnet, 1}}},
        {0, 0, {{ExtraTime, 1}}},
        {100, 0, {{Hint, 2}, {ExtraTime, 2}}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Magnet, 2}}},
        {0, 0, {{ExtraTime, 2}}},
        {0, 0, {{Hint, 2}}},
        {150, 0, {{Magnet, 1}, {ExtraTime, 1}}},
        {0, 0, {{FreezeTime, 2}}},
        {0, 0, {{Magnet, 2}}},
        {200, 0, {}},
        {0, 0, {{Hint, 3}}},
        {200, 120, {{ExtraTime, 2}}},
        {0, 0, {{Hint, 3}}},
        {0, 240, {}},
        {0, 0, {{Magnet, 3}}},
        {0, 0, {{ExtraTime, 3}}},
        {250, 0, {{Hint, 3}, {Magnet, 3}, {ExtraTime, 3}}},
        {0, 0, {{FreezeTime, 3}}},
        {0, 0, {{Magnet, 3}}},
        {0, 120, {}},
        {0, 0, {{ExtraTime, 2}}},
        {400, 240, {{Magnet, 3}, {ExtraTime, 3}}},
        {0, 0, {{Hint, 5}}},
        {0, 0, {{Magnet, 3}}},
        {0, 0, {{ExtraTime, 3}}},
        {0, 360, {}},
        {500, 0, {{Magnet, 10}, {ExtraTime, 10}}},
    };
    // Row 0 becomes tier 1. The local arrays take their length from their rows, not from
    // TierCount, so raising TierCount without adding rows to both would read past their end.
    for (int tier = 1; tier <= TierCount; ++tier) _battlePassFreeRewards.emplace(tier, freeTrack[tier - 1]);
    for (int tier = 1; tier <= TierCount; ++tier) _battlePassPremiumRewards.emplace(tier, premiumTrack[tier - 1]);
    _battlePassBonusBankReward = {BonusBankGold, 0, {}};
    int reached = 0;
    for (int tier = 1; tier <= TierCount; ++tier)
        _battlePassUnlockRewardFrequencies.emplace(tier, UnlockFrequencies[tier - 1]);
    // Turns steps into totals, which relies on visiting tiers in ascending order. Steps 0, 1, 1,
    // 2, 2 give 0, 1, 2, 4, 6, so tier 5 is reached after 6 levels and tier 31 after 175.
    for (const auto& [tier, levels] : _battlePassUnlockRewardFrequencies)
        _battlePassUnlockRewardIncrementalFrequencies.emplace(tier, reached += levels);
    _battlePassFreeChestSpriteHolders = FreeChestLooks;
    _battlePassPremiumChestSpriteHolders = PremiumChestLooks;
}

// Adds to whatever the lookups already contain, without clearing them first.
void BattlePassController::FillChestLooks(ChestLooks& looks, const std::vector<BattlePassChestSpriteHolder>& holders) {
    for (const BattlePassChestSpriteHolder& holder : holders) {
        // The colour lookup decides whether a tier is new. For a repeated tier the first holder
        // wins and the rest are skipped whole, so the sprites always match the colour and the
        // order list gains no duplicate.
        if (!looks.colors.emplace(holder.BattlePassRewardIndex, holder.BattlePassChestColor).second) continue;
        looks.open.emplace(holder.BattlePassRewardIndex, holder.BattlePassChestOpenSprite);
        looks.closed.emplace(holder.BattlePassRewardIndex, holder.BattlePassChestCloseSprite);
        // Keeps the tiers in the sequence the holders were listed, whatever order the lookups
        // iterate in.
        looks.order.push_back(holder.BattlePassRewardIndex);
    }
}

}  // namespace tandix
