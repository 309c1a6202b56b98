#pragma once

// The backend is never told a counted field's value, only what has changed since it last acknowledged a sync. That
// change collects in the field's delta twin. The tables below say, for each twin, what a change asks for and what an
// acknowledgement does to it.

#include <optional>
#include <tuple>
#include <vector>

#include "player/record/User.h"

namespace tandix::twins {

enum class Acknowledgement {
    Subtract,  // the sync carries the twin: take away what the backend has applied, keep what came since
    Clear,     // no sync carries the twin: empty it
    Keep,      // the twin grows for as long as the record lives
};

struct Rule {
    Acknowledgement acknowledgement;
    SaveState save;
    std::optional<SyncFlagEnum> reason{};
};

// The twin holds the sum of the field's changes.
struct CounterTwin {
    int User::* field;  // null for a field that is an enumeration
    int User::* delta;
    Rule rule;
};

// The twin holds the whole list as it was last set.
template <class Item>
struct ListTwin {
    std::vector<Item> User::* field;
    std::vector<Item> User::* delta;
    Rule rule;
};

template <class Item>
ListTwin(std::vector<Item> User::*, std::vector<Item> User::*, Rule) -> ListTwin<Item>;

using enum Acknowledgement;
using enum SaveState;
using Reason = SyncFlagEnum;

// clang-format off
inline constexpr CounterTwin Counters[] = {
    {&User::SessionCount, &User::SessionCountDelta, {Subtract, ForceSave}},
    {&User::HighScore, &User::HighScoreDelta, {Subtract, Save, Reason::LevelProgress}},
    {&User::CurrentScore, &User::CurrentScoreDelta, {Clear, Save}},
    {&User::Gold, &User::GoldDelta, {Subtract, ForceSave, Reason::Gold}},
    {&User::SkipIts, &User::SkipItsDelta, {Subtract, ForceSave, Reason::SkipIts}},
    {&User::AdBlockTimeRemaining, &User::AdBlockTimeRemainingDelta, {Subtract, ForceSave, Reason::AdBlock}},
    {&User::Diamond, &User::DiamondDelta, {Clear, ForceSave, Reason::Diamond}},
    {&User::LastPurchaseTimestamp, &User::LastPurchaseTimestampDelta, {Subtract, Save}},
    {&User::FullLifeTimestamp, &User::FullLifeTimestampDelta, {Subtract, ForceSave, Reason::Life}},
    {&User::InfiniteLifeTimestamp, &User::InfiniteLifeTimestampDelta, {Subtract, ForceSave, Reason::Life}},
    {&User::FreeGoldNextClaimTimestamp, &User::FreeGoldNextClaimTimestampDelta, {Clear, Save}},
    {&User::GuildHelpNextRequestTimestamp, &User::GuildHelpNextRequestTimestampDelta, {Clear, ForceSave}},
    {&User::GuildSendHelpNextResetTimestamp, &User::GuildSendHelpNextResetTimestampDelta, {Clear, ForceSave}},
    {&User::GuildSendHelpCount, &User::GuildSendHelpCountDelta, {Clear, Save}},
    {&User::SubscriptionEndTimestamp, &User::SubscriptionEndTimestampDelta, {Clear, ForceSave}},
    {&User::SubscriptionRewardsClaimTimestamp, &User::SubscriptionRewardsClaimTimestampDelta, {Clear, ForceSave}},
    {&User::InAppOfferEndTimestamp, &User::InAppOfferEndTimestampDelta, {Subtract, ForceSave}},
    {&User::RewardedVideoRemainingLimitCheckDay, &User::RewardedVideoRemainingLimitCheckDayDelta, {Subtract, Save}},
    {&User::RewardedVideoRemainingLimit, &User::RewardedVideoRemainingLimitDelta, {Subtract, Save}},
    {&User::RewardProgress, &User::RewardProgressDelta, {Clear, ForceSave}},
    {&User::BonusProgress, &User::BonusProgressDelta, {Clear, ForceSave}},
    {&User::CollectedBonusCount, &User::CollectedBonusCountDelta, {Clear, ForceSave}},
    {&User::LastCollectedBonusLevel, &User::LastCollectedBonusLevelDelta, {Clear, ForceSave}},
    {&User::LastFlyingChestRewardWatchedLevel, &User::LastFlyingChestRewardWatchedLevelDelta, {Clear, Save}},
    {&User::UserDifficultyTier, &User::UserDifficultyTierDelta, {Subtract, Save, Reason::DifficultyTier}},
    {nullptr, &User::CrownRushTierDelta, {Subtract, Save, Reason::Default}},
    {&User::LastLevelLostCount, &User::LastLevelLostCountDelta, {Subtract, Save}},
    {&User::TournamentStarAmount, &User::TournamentStarAmountDelta, {Clear, Save}},
    {&User::TournamentAboveUserStarAmount, &User::TournamentAboveUserStarAmountDelta, {Clear, Save}},
    {&User::LeaderboardPreviousTotalScore, &User::LeaderboardPreviousTotalScoreDelta, {Clear, Save}},
    {&User::RewardedReviveLastWatchData, &User::RewardedReviveLastWatchDataDelta, {Subtract, Save}},
    {&User::PairMatchPackLevelProgress, &User::PairMatchPackLevelProgressDelta, {Subtract, ForceSave}},
    {nullptr, &User::PiggyBankUpgradeTierDelta, {Keep, ForceSave, Reason::PiggyBank}},
    {&User::PiggyBankCollectedGoldCount, &User::PiggyBankCollectedGoldCountDelta,
     {Subtract, ForceSave, Reason::PiggyBank}},
    {&User::PurchasedTotalGoldCount, &User::PurchasedTotalGoldCountDelta, {Subtract, ForceSave}},
    {&User::SagaHelpNextRequestTimestamp, &User::SagaHelpNextRequestTimestampDelta, {Keep, ForceSave}},
    {&User::SagaSendHelpNextResetTimestamp, &User::SagaSendHelpNextResetTimestampDelta, {Keep, ForceSave}},
    {&User::SagaSendHelpCount, &User::SagaSendHelpCountDelta, {Keep, Save}},
};

inline constexpr std::tuple Lists{
    ListTwin{&User::LifeInventory, &User::LifeInventoryDelta, {Clear, Save, Reason::Life}},
    ListTwin{&User::SkinInventory, &User::SkinInventoryDelta, {Clear, Save}},
    ListTwin{&User::PairMatchPackInventory, &User::PairMatchPackInventoryDelta,
             {Subtract, Save, Reason::PairMatchPackInventory}},
    ListTwin{&User::SprayPaletteInventory, &User::SprayPaletteInventoryDelta, {Clear, Save}},
    ListTwin{&User::PurchasedProductTypes, &User::PurchasedProductTypesDelta,
             {Subtract, Save, Reason::PurchasedInAppOfferTypes}},
    ListTwin{&User::PurchasedInAppOfferTypes, &User::PurchasedInAppOfferTypesDelta,
             {Subtract, Save, Reason::PurchasedInAppOfferTypes}},
    ListTwin{&User::PurchasedSpecialOfferTypes, &User::PurchasedSpecialOfferTypesDelta,
             {Keep, Save, Reason::Default}},
    ListTwin{&User::PurchasedIncrementalOfferTypes, &User::PurchasedIncrementalOfferTypesDelta,
             {Keep, Save, Reason::Default}},
};
// clang-format on

// The row of a counted field, or of its twin. There must be one.
const CounterTwin& CounterOf(int User::* fieldOrDelta);

// Each list has an item type of its own.
template <class Item>
constexpr const ListTwin<Item>& ListOf() {
    return std::get<ListTwin<Item>>(Lists);
}

// The twins of `applied` say what the backend has taken in.
void Acknowledge(User& user, const User& applied);
// As if the backend had taken in everything.
void Reset(User& user);
// As if it had taken in nothing, ever: each twin that a sync carries becomes the whole of its field.
void Restate(User& user);

}  // namespace tandix::twins
