/*
 * Tests two steps of a sync on plain records, without running a game. MergeServerCopy lays the
 * backend's answer over the player's record, and twins::Acknowledge takes what the backend has
 * applied out of the changes still pending. Both alter the record they are given first.
 */
#include "player/sync/ServerMerge.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "player/network/wire/UserDataRecords.h"
#include "player/record/DeltaTwins.h"

namespace tandix {
namespace {

using enum PowerUpTypes;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ServerMergeTest, KeepsWhatTheBackendCannotSupply) {
    User user;
    user.Level = 4;
    user.PowerUpList = {{Hint, 2}};
    user.EventItemInventory = {PairMatchItemTypes{27}};
    user.GuildData.guildId = "guild";
    user.FullLifeTimestamp = 50;

    // What the answer leaves out is not treated alike: the level falls to 1, while the power-ups
    // and the guild stay. An inventory that is present but empty does clear the record's, and the
    // later fullLifeTimestamp of 99 is ignored in favour of 50.
    UserDataServerResponseDTO server;
    server.equippedSkinType = 99;
    server.lastPurchasedIncrementalOfferType = IncrementalOfferTypes{6};
    server.eventItemInventory.emplace();
    server.fullLifeTimestamp = 99;
    // The second argument is a copy made before the call, so it keeps the old values while the
    // merge writes to user.
    MergeServerCopy(user, User(user), server);

    EXPECT_EQ(user.Level, 1);
    EXPECT_EQ(user.EquippedSkinType, SkinTypes::Skin1);
    EXPECT_EQ(user.LastPurchasedIncrementalOfferType, IncrementalOfferTypes::None);
    EXPECT_THAT(user.PowerUpList, ElementsAre(PowerUpDTO{Hint, 2}));
    EXPECT_THAT(user.EventItemInventory, IsEmpty());
    EXPECT_EQ(user.GuildData.guildId, "guild");
    EXPECT_EQ(user.FullLifeTimestamp, 50);
}

// The numbers as they come off the wire: one that names no member, also one that the byte of `SkinTypes` or
// `SubscriptionTypes` cannot hold, leaves the record's value; a member is taken, None too.
TEST(ServerMergeTest, AnEnumerationNumberOutsideItsStorageLeavesTheRecordsValue) {
    // Cut down to a byte, 256 would become 0 and pass for the valid None, so the range has to be
    // checked on the full number. The record's own values, Skin3 and the cheap weekly plan, differ
    // from both accepted results.
    const struct {
        int number;
        SkinTypes skin;
        SubscriptionTypes subscription;
    } cases[] = {
        {-1, SkinTypes::Skin3, SubscriptionTypes::SubscriptionWeeklyCheap},
        {256, SkinTypes::Skin3, SubscriptionTypes::SubscriptionWeeklyCheap},
        {300, SkinTypes::Skin3, SubscriptionTypes::SubscriptionWeeklyCheap},
        {0, SkinTypes::None, SubscriptionTypes::None},
        {5, SkinTypes::Skin5, SubscriptionTypes::SubscriptionMonthlyExpensive},
    };
    for (const auto& [number, skin, subscription] : cases) {
        User user;
        user.EquippedSkinType = user.SilhouetteSkinType = SkinTypes::Skin3;
        user.SubscriptionType = SubscriptionTypes::SubscriptionWeeklyCheap;
        const auto server = json::Read<UserDataServerResponseDTO>(
            fmt::format(R"({{"silhouetteSkinType": {0}, "equippedSkinType": {0}, "subscriptionType": {0}}})", number));
        // An unknown number must not make the whole answer unreadable; it is for the merge to pass
        // over it.
        ASSERT_TRUE(server);
        MergeServerCopy(user, User(user), *server);
        EXPECT_EQ(user.EquippedSkinType, skin) << number;
        EXPECT_EQ(user.SilhouetteSkinType, skin) << number;
        EXPECT_EQ(user.SubscriptionType, subscription) << number;
    }
}

TEST(DeltaTwinsTest, AnAcknowledgementSubtractsClearsOrKeeps) {
    User applied;
    applied.GoldDelta = 100;
    applied.PowerUpListDelta = {{Hint, 5}, {Magnet, 2}};
    applied.PiggyBankUpgradeTierDelta = 1;
    applied.PurchasedSpecialOfferTypesDelta = {SpecialOfferTypes::Easter};

    // Starts as a copy of what was applied and then gets changes of its own, as a record does when
    // play goes on during a request.
    User user = applied;
    user.GoldDelta = 120;
    user.PowerUpListDelta = {{Hint, 5}};
    user.LevelsDelta = {1, 2};
    user.DiamondDelta = 7;
    twins::Acknowledge(user, applied);

    // Gold is subtracted, 120 - 100 = 20. Power-ups are too, entry by entry: Hint stays in the
    // list with 5 - 5 = 0, and Magnet, missing from the record, comes in with 0 - 2 = -2. The
    // diamonds are cleared outright, although applied held none, while the piggy bank tier and the
    // special offers are kept.
    EXPECT_EQ(user.GoldDelta, 20);
    EXPECT_THAT(user.PowerUpListDelta, ElementsAre(PowerUpDTO{Hint, 0}, PowerUpDTO{Magnet, -2}));
    EXPECT_THAT(user.LevelsDelta, ElementsAre(2));
    EXPECT_EQ(user.DiamondDelta, 0);
    EXPECT_EQ(user.PiggyBankUpgradeTierDelta, 1);
    EXPECT_THAT(user.PurchasedSpecialOfferTypesDelta, ElementsAre(SpecialOfferTypes::Easter));
}

}  // namespace
}  // namespace tandix
