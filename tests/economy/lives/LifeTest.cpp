/*
 * Checks how lives are counted, spent, made infinite and received as gifts. The count is not set
 * directly: it follows from the time at which all lives will be full, with 1800 seconds for each
 * missing one. The tests therefore set or skip time and read the count back. Gifts wait in the
 * life inventory until the player collects them in the life popup, and a help's id keeps it from
 * being credited twice.
 */
#include "economy/EconomyTest.h"
#include "events/battle_pass/BattlePassController.h"
#include "guild/chat/ChatController.h"
#include "player/network/wire/HelpRecords.h"
#include "player/record/User.h"
#include "ui/popup/LifePopupArgs.h"

namespace tandix {

namespace {

using LifeTest = EconomyTest;

TEST_F(LifeTest, TheCountFollowsFromTheTimeToFull) {
    // Every started 1800 seconds is one missing life: 7200 leaves 1 of 5, and 7201 leaves none.
    // The time to the next life is the remainder, so 20000 gives 200, and the count stops at 0
    // although twelve would be missing.
    const struct {
        int timeToFull, lives, timeToNext;
    } cases[] = {{-50, 5, 0}, {1, 4, 1}, {1800, 4, 0}, {7200, 1, 0}, {7201, 0, 1}, {20000, 0, 200}};
    for (const auto& [timeToFull, lives, timeToNext] : cases) {
        Player().SetFullLifeTimestamp(Now() + timeToFull);
        EXPECT_EQ(Lives().GetCurrentLife(), lives) << timeToFull;
        EXPECT_EQ(Lives().CalculateTimestampToNextLife(), timeToNext) << timeToFull;
    }
}

TEST_F(LifeTest, AChangeKeepsTheRefillUnderWayAndStaysWithinBounds) {
    // A life moves the time to full by 1800 seconds, so 5000 becomes 3200. It never falls below 0,
    // and no more lives are taken than there are: at 5000 two are left, so losing three adds only
    // 3600. The remainder of 1400 stays the same, which keeps the refill under way.
    const struct {
        int before, change, after;
    } cases[] = {{5000, 1, 3200}, {0, -1, 1800}, {1000, 3, 0}, {5000, -3, 8600}, {8600, -1, 8600}};
    for (const auto& [before, change, after] : cases) {
        Player().SetFullLifeTimestamp(Now() + before);
        Lives().ChangeLife(change);
        EXPECT_EQ(Lives().CalculateTimestampToFullLife(), after) << before << " " << change;
    }
}

TEST_F(LifeTest, InfiniteLivesAddUpAndLeaveTheStockAlone) {
    Lives().LooseLife(3);
    Lives().InfiniteLifeWithoutFullLife(10);
    Lives().InfiniteLifeWithoutFullLife(5);
    // A loss during infinite lives must not count. The 15 minutes are also too short to refill
    // one, so the 2 lives from before show again afterwards.
    Lives().LooseLife(1);
    EXPECT_EQ(Lives().CalculateTimestampToEndInfiniteLife(), 900);
    EXPECT_EQ(Lives().GetCurrentLife(), 5);
    Do("skip 901");
    EXPECT_EQ(Lives().GetCurrentLife(), 2);
}

TEST_F(LifeTest, TheEndOfThePassRefillsHoweverManyWereMissing) {
    Player().SetBattlePassData(
        {.battlePassId = "season", .endTimestamp = Now() + 60, .isBattlePassPremiumPurchased = true});
    // The premium pass raises the limit from 5 to 8. When it ends, the player goes from 0 to the
    // usual 5, not just one life up.
    EXPECT_EQ(Lives().GetCurrentLife(), 8);
    Lives().LooseLife(8);
    Do("skip 61");
    Controllers().BattlePassController->OnBattlePassEventFinish.Raise();
    EXPECT_EQ(Lives().GetCurrentLife(), 5);
}

// The plus stays in its place; it takes a tap only while lives can be added.
TEST_F(LifeTest, TheBarsPlusTakesTapsOnlyWhileLivesAreMissingAndNotInfinite) {
    // Finds the plus by its name in the list of buttons. If it is gone altogether the test fails
    // here, so that a missing button does not pass for a disabled one.
    const auto plusIsEnabled = [&] {
        for (const json::Value& button : State("/buttons").Items()) {
            if (button["name"].AsText() == "lives") return button["enabled"].AsBool();
        }
        ADD_FAILURE() << "no plus";
        return false;
    };
    const struct {
        int livesLost, infiniteMinutes;
        bool enabled;
    } cases[] = {{0, 0, false}, {1, 0, true}, {5, 0, true}, {3, 10, false}};
    for (const auto& [livesLost, infiniteMinutes, enabled] : cases) {
        Lives().FullLife();
        // Infinite time left from the row before would swallow the loss on the next line, so it is
        // cleared first.
        Player().SetInfiniteLifeTimestamp(0);
        Lives().LooseLife(livesLost);
        if (infiniteMinutes > 0) Lives().InfiniteLifeWithoutFullLife(infiniteMinutes);
        Do("wait 1.1");
        EXPECT_EQ(plusIsEnabled(), enabled) << livesLost << " " << infiniteMinutes;
    }
    // The last row leaves infinite lives running, so this tap meets a disabled plus.
    Do("tap #lives");
    EXPECT_EQ(State("/popup"), nullptr) << "infinite lives open no popup";
}

TEST_F(LifeTest, AGiftedLifeIsSpentOnlyWhileLivesAreMissing) {
    // One life is missing and two gifts are waiting. The first tap fills the lives, and the second
    // gift must stay in the inventory with nothing left to tap.
    Lives().LooseLife(1);
    Player().SetLifeInventory(
        {{"a", LifeEarnTypes::GuildHelpRequest, "id", "Ann", 1}, {"b", LifeEarnTypes::StarChest, "", "", 1}});
    Player().SetIsWaitingHelp(true);
    Popups().ShowLifePopup({});
    Do("wait 1\ntap #collect\nwait 1");
    EXPECT_EQ(Lives().GetCurrentLife(), 5);
    EXPECT_EQ(Player().GetLifeInventory().size(), 1u);
    EXPECT_FALSE(Try("tap #collect"));
    EXPECT_EQ(Requests("/app/getWaitingHelps").at(0)["status"], 200);
}

// Outside the life popup and the team's life page (in a level, say) a help waits on the backend, which lists it when
// either opens.
TEST_F(LifeTest, AHelpFromTheChatIsStoredOnceWhileThePopupIsOpenAndOnlyForThePlayerWhoAsked) {
    Do("play");
    Player().SetIsWaitingHelp(true);
    const WaitingHelpDTO last{.helpEarnType = LifeEarnTypes::GuildHelpRequest, .helpId = "a", .senderName = "Ann"};
    auto& received = Controllers().ChatController->OnSendHelpMessageReceive;
    // In a level with the popup closed, the help is not stored. It must not be marked as credited
    // either, since the same id is accepted further down.
    received.Raise(Player().GetUserId(), last);
    EXPECT_TRUE(Player().GetLifeInventory().empty());

    Popups().ShowLifePopup({});
    Do("wait 0.5");
    received.Raise("somebody else", last);
    EXPECT_TRUE(Player().GetLifeInventory().empty());

    // The same help arrives twice, and its id lets only one copy in.
    received.Raise(Player().GetUserId(), last);
    received.Raise(Player().GetUserId(), last);
    Do("until text Ann");
    EXPECT_EQ(Player().GetLifeInventory().size(), 1u);
    EXPECT_FALSE(Player().GetIsWaitingHelp());
}

// The chat shows a mate's life again with every welcome, and a backend that never heard it cleared lists it again: a
// life credited and used is not credited a second time, also after a restart.
TEST_F(LifeTest, AGiftedLifeIsCreditedOnceAcrossRestarts) {
    // With two lives lost, the count is still below full after the gift is used, so a second
    // credit could show.
    Lives().LooseLife(2);
    const WaitingHelpDTO help{.helpEarnType = LifeEarnTypes::GuildHelpRequest, .helpId = "gift-1", .senderName = "Ann"};
    Popups().ShowLifePopup({});
    Do("wait 1");
    Controllers().ChatController->OnSendHelpMessageReceive.Raise(Player().GetUserId(), help);
    ASSERT_EQ(Player().GetLifeInventory().size(), 1u);
    Do("wait 1\ntap #collect\nwait 1\nhome");
    EXPECT_TRUE(Player().GetLifeInventory().empty());
    const int lives = Lives().GetCurrentLife();

    Do("restart");
    WaitForMenu();
    // The used gift comes back both ways, through the chat and through the backend's list, and
    // neither may store it again.
    Controllers().ChatController->OnSendHelpMessageReceive.Raise(Player().GetUserId(), help);
    LifeController::StoreWaitingHelp(help);
    Do("wait 1");
    EXPECT_TRUE(Player().GetLifeInventory().empty());
    EXPECT_EQ(Lives().GetCurrentLife(), lives);

    // Another id from the same sender is accepted, so the memory goes by the help and not by who
    // sent it.
    const WaitingHelpDTO next{.helpEarnType = LifeEarnTypes::GuildHelpRequest, .helpId = "gift-2", .senderName = "Ann"};
    LifeController::StoreWaitingHelp(next);
    EXPECT_EQ(Player().GetLifeInventory().size(), 1u);
}

}  // namespace

}  // namespace tandix
