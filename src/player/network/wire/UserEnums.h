#pragma once

#include <cstdint>
#include <string_view>

namespace tandix {

// Every enumeration here is stored and sent as its number.

enum class PowerUpTypes : std::uint8_t { Hint = 1, FreezeTime = 2, Magnet = 3, ExtraTime = 4 };

// The tiers of the win-streak booster.
enum class CrownRushTiers { None, Tier1, Tier2, Tier3 };

enum class LifeEarnTypes { LevelChest = 10, StarChest = 20, GuildHelpRequest = 30 };

enum class SkinTypes : std::uint8_t {
    None,
    Skin1,
    Skin2,
    Skin3,
    Skin4,
    Skin5,
    Skin6,
    Skin7,
    Skin8,
    Skin9,
    Skin10,
    Skin11,
    Skin12,
    Skin13,
    Skin14,
    Skin15,
    Skin16,
    Skin17,
    Skin18,
    Skin19,
    Skin20
};

enum class SprayPaletteColors : std::uint8_t { None, Orange, Yellow, Green, Grey, Pink, Red, Blue, Black };

enum class SubscriptionTypes : std::uint8_t {
    None,
    SubscriptionWeeklyCheap,
    SubscriptionMonthlyCheap,
    SubscriptionYearlyCheap,
    SubscriptionWeeklyExpensive,
    SubscriptionMonthlyExpensive,
    SubscriptionYearlyExpensive
};

enum class InAppOfferTypes { None = 0, StarterOffer = 2 };

enum class SpecialOfferTypes { None, Christmas, ValentinesDay, Halloween, Easter };

enum class IncrementalOfferTypes {
    None,
    IncrementalOffer1,
    IncrementalOffer2,
    IncrementalOffer3,
    IncrementalOffer4,
    IncrementalOffer8 = 8,
    IncrementalOffer9,
    IncrementalOffer10,
    IncrementalOffer11,
    IncrementalOffer12,
    IncrementalOffer13,
    IncrementalOffer14,
    IncrementalOffer15,
    IncrementalOffer16,
    IncrementalOffer17,
    IncrementalOffer18
};

enum class PiggyBankUpgradeTiers { Default, UpgradeTier1 };

// Where the player came from. Unlike the others, the record keeps the name.
enum class TrackerTypes : std::uint8_t { None, Organic, Google, Facebook, FriendInvite };

enum class SpenderSegment { NonSpender, AdFree, Spender };

// Why a sync is pending. The reasons never leave the device: only whether there is one matters.
enum class SyncFlagEnum {
    LevelProgress,
    Country,
    Nickname,
    Gold,
    Diamond,
    PowerUp,
    Life,
    Tracker,
    Quest,
    LaserRush,
    DifficultyTier,
    PairMatchPackInventory,
    PurchasedInAppOfferTypes,
    WaitingHelp,
    PiggyBank,
    EventItemInventory,
    SeasonalEvent,
    DailyChallenge,
    Profile,
    SkipIts,
    AdBlock,
    WaitingSagaHelp,
    CyclicEvent,
    Default = 200
};

// How urgently the record wants writing, in rising order.
enum class SaveState {
    None,
    Save,       // at the end of the frame, unless the last write is less than 30 s old
    ForceSave,  // at the end of the frame, flushed to disk
};

// The member's name; empty for a number that names none.
std::string_view ToString(PowerUpTypes type);
std::string_view ToString(TrackerTypes type);

}  // namespace tandix
