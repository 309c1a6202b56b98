/*
 * Checks the rules that turn time, wins and configuration into packs, and then the controller that
 * applies them to a player. The PackRules tests call plain functions with tables of input and
 * result, while the fixture runs the game and reaches the controller through Pairs(). Items reach
 * a player by pack or through the event inventory, and both ways are covered.
 */
#include "economy/catalogue/PairController.h"

#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/PackOffsetDTO.h"
#include "economy/catalogue/PackRules.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using enum PairMatchPacks;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PackRules, PacksAreReleasedWeeklyJustAfterTheirTime) {
    // A pack counts as released one second after its time, and times before the first or after the
    // last row stay at Pack232 and Pack335. Pack244 comes eleven weeks and one hour after Pack233,
    // as when clocks go back in between; at eleven weeks and half an hour, 1730705400, it is still
    // Pack243.
    const std::pair<int64_t, PairMatchPacks> cases[] = {
        {0, Pack232},          {1724050800, Pack232}, {1724050801, Pack233}, {1730705400, Pack243},
        {1730707201, Pack244}, {1785740400, Pack334}, {1785740401, Pack335}, {4000000000, Pack335},
    };
    for (const auto& [now, newest] : cases) EXPECT_EQ(packs::NewestReleased(now), newest) << now;
}

TEST(PackRules, RemoteOffsetsComeBeforeTheBuiltInTable) {
    // The two remote offsets answer for Pack1 and Pack2, and Pack3 is the first to use the
    // built-in table. The remote default of 31 serves Default and the packs past the table's end,
    // from Pack183 on.
    const PackOffsetDTO remote{.offsets = {4, 4}, .defaultOffset = 31};
    const std::pair<PairMatchPacks, int> cases[] = {
        {Default, 31}, {Pack1, 4},   {Pack2, 4},   {Pack3, 5},    {Pack22, 10},
        {Pack23, 20},  {Pack37, 20}, {Pack38, 25}, {Pack182, 25}, {Pack183, 31},
    };
    for (const auto& [pack, wins] : cases) EXPECT_EQ(packs::WinsToEarn(pack, remote), wins) << ToString(pack);
    EXPECT_EQ(packs::WinsToEarn(Pack1, {}), 2);
}

TEST(PackRules, TheReorderMovesTwentyPacksToTheFront) {
    // Pack1 to Pack56 move up by 20 and Pack57 to Pack76 move down by 56, so no two packs meet.
    // Default and everything from Pack77 on stay put.
    const std::pair<PairMatchPacks, PairMatchPacks> cases[] = {
        {Default, Default}, {Pack1, Pack21}, {Pack56, Pack76}, {Pack57, Pack1}, {Pack76, Pack20}, {Pack77, Pack77},
    };
    for (const auto& [pack, moved] : cases) EXPECT_EQ(packs::WithNewerPacksFirst(pack), moved) << ToString(pack);
}

class PairControllerTest : public GameTest {
protected:
    PairController& Pairs() {
        // The first call lets the game run before the controller is used, so a test that needs its
        // own configuration sets it before calling this.
        if (!_started) Do("wait 3");
        _started = true;
        return *Controllers().PairController;
    }

private:
    bool _started = false;
};

TEST_F(PairControllerTest, FollowsThePlayersPacksAndTheCalendar) {
    EXPECT_EQ(Pairs().GetPairMatchItemTypesFromPackInventory(), Pairs().GetPairMatchItemTypesFromPack(Default));
    Controllers().UserController->AddPairMatchPackToPairMatchPackInventory(Pack7);
    EXPECT_EQ(Pairs().GetPairMatchItemTypesFromPackInventory().back(),
              Pairs().GetPairMatchItemTypesFromPack(Pack7).back());

    EXPECT_EQ(Pairs().GetLastPairMatchPack(), Pack305);
    EXPECT_EQ(Pairs().GetNextPairMatchPack(Default), Pack1);
    // Beyond the newest released pack there is no next one, so even Pack335 leads back to Pack305.
    EXPECT_EQ(Pairs().GetNextPairMatchPack(Pack335), Pack305);
}

TEST_F(PairControllerTest, FindsTheOwnedKindsOfAnEventByIdOrTheme) {
    using enum PairMatchItemTypes;
    PairController& pairs = Pairs();
    // The unknown 9999 and Apple, which belongs to no event, must both drop out. Matches keep the
    // order of this inventory, and an empty name finds nothing even when a theme is given.
    Controllers().UserController->SetEventItemInventory({Tombstone, PairMatchItemTypes{9999}, Wreath, Apple});

    EXPECT_THAT(pairs.GetActiveEventItems("Winter"), ElementsAre(Wreath));
    EXPECT_THAT(pairs.GetActiveEventItems("Winter", PairMatchItemEventType::Halloween), ElementsAre(Tombstone, Wreath));
    EXPECT_THAT(pairs.GetActiveEventItems("", PairMatchItemEventType::Halloween), IsEmpty());
}

TEST_F(PairControllerTest, TheFirstFetchCanPutNewerPacksFirst) {
    Configure("last_twenty_packs_first_ab", 1);
    const PairMatchItemTypes type = Pairs().GetPairMatchItemTypesFromPack(Pack4).front();
    // The shipped row keeps Pack60 while the controller's config says Pack4, because the reorder
    // takes 56 from 60.
    EXPECT_EQ(ItemCatalogue::Shipped().Find(type)->PairMatchPack, Pack60);
    EXPECT_EQ(Pairs().GetConfigForType(type)->PairMatchPack, Pack4);
}

}  // namespace
}  // namespace tandix
