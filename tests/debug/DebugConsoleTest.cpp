/*
 * Drives the debug console through script commands and checks what follows in the state tree, in
 * the controllers and in written files. The console answers only to a player whose id is in the
 * debugger_valid_users setting, so apart from the first test each one writes that list and
 * restarts the game before it touches the console. After that, a "debug option" command works one
 * row of the page, with a value where the row takes one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "debug/console/DebugConsole.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/storage/Files.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using testing::HasSubstr;

class DebugConsoleTest : public GameTest {
protected:
    /// Starts the game, lists `who` (the player by default) as a tester and starts it again.
    void StartListing(std::optional<std::string> who = {}) {
        // The player's id is read only once the menu is up, and an empty id stops the helper
        // before it can write a list that names nobody.
        Do("until scene MenuScene\nwait 1");
        const std::string me = State("/userId").AsText();
        ASSERT_FALSE(me.empty());
        // The setting has the shape {"UsersList": ["id"]}. Passing "somebody-else" gives a list
        // that exists but leaves the current player out, which is a different case from no list at
        // all.
        Configure("debugger_valid_users", json::Value::Object({{"UsersList", json::Value::Array({who.value_or(me)})}}));
        Do("restart\nuntil scene MenuScene\nwait 3");
    }

    // A single tap is enough for a listed player. The check sits here so that a console that
    // stayed shut is reported at once, and not as a puzzling failure of some option later on.
    void Open() {
        StartListing();
        Do("debug tap");
        ASSERT_TRUE(State("/debug/visible").AsBool());
    }

    // Searches the rows by member name and returns the value as text. A row that is missing gives
    // "(absent)", which matches none of the expected values and so reads clearly in a failure
    // message.
    std::string Option(const std::string& member) {
        const json::Value options = State("/debug/options");
        for (const json::Value& option : options.Items()) {
            if (option["member"].AsText() == member) return option["value"].AsText();
        }
        return "(absent)";
    }

    static UserController& User() { return *Controllers().UserController; }
};

TEST_F(DebugConsoleTest, StaysShutWithoutAList) {
    Do("until scene MenuScene\nwait 3\ndebug tap\nwait 1");
    EXPECT_EQ(State("/debug/started"), json::Value(false));
    EXPECT_EQ(State("/debug/button"), json::Value(false));
    EXPECT_EQ(State("/debug/visible"), json::Value(false));
}

TEST_F(DebugConsoleTest, StaysShutForAPlayerWhoIsNotListed) {
    StartListing("somebody-else");
    Do("debug tap\nwait 1");
    EXPECT_EQ(State("/debug/started"), json::Value(false));
    EXPECT_EQ(State("/debug/visible"), json::Value(false));
}

TEST_F(DebugConsoleTest, OpensForAListedPlayerOnATapOrAHoldOfHalfASecond) {
    StartListing();
    EXPECT_EQ(State("/debug/started"), json::Value(true));
    EXPECT_EQ(State("/debug/button"), json::Value(true));
    // 0.3 s lies below the half second and 0.7 s above it. The close in between gives both holds
    // the same start, whatever letting go of the first one did.
    EXPECT_EQ(Do("debug hold 0.3")["visibleWhileHeld"], json::Value(false));
    Do("debug close");
    EXPECT_EQ(Do("debug hold 0.7")["visibleWhileHeld"], json::Value(true));
    EXPECT_EQ(State("/debug/windows"), json::Value::Array({"Debug Console"}));
}

TEST_F(DebugConsoleTest, MovingTheClockReplacesTheOffsetAndShiftsTheServerClock) {
    Open();
    const int before = Controllers().TimeController->GetServerUTCTimestamp();
    // The move is pressed twice with Days at 1. An offset that added up would read 172800 here,
    // while one that is replaced stays at 86400, one day in seconds.
    Do("debug option Days 1\ndebug option MoveClock\ndebug option MoveClock");
    EXPECT_EQ(Controllers().TimeController->GetDebugTime(), 86400);
    // The two readings are taken at different moments, so a few seconds of running time are
    // allowed on top of the day.
    EXPECT_NEAR(Controllers().TimeController->GetServerUTCTimestamp() - before, 86400, 5);
    Do("debug option Days 0\ndebug option MoveClock");
    EXPECT_EQ(Controllers().TimeController->GetDebugTime(), 0);
}

TEST_F(DebugConsoleTest, RestartLevelLowersTheLevelButNotBelowOne) {
    Open();
    // The first restart goes from level 5 to 4. The second starts at level 1, where one less would
    // be 0, and has to stay at 1.
    Do("give level 5\ndebug option RestartLevel\nuntil scene GameplayScene");
    EXPECT_EQ(User().GetUserLevel(), 4);
    Do("give level 1\ndebug option RestartLevel\nwait 1");
    EXPECT_EQ(User().GetUserLevel(), 1);
}

TEST_F(DebugConsoleTest, PlayerRecordOptionsChangeTheRecord) {
    Open();
    // The starting gold is not fixed by this test, so the gain is measured against it.
    const int gold = User().GetGold();
    Do("debug option Add1000Gold");
    EXPECT_EQ(User().GetGold(), gold + 1000);
    Do("debug option ResetGold");
    EXPECT_EQ(User().GetGold(), 0);
    Do("debug option UserLevel 12");
    EXPECT_EQ(User().GetUserLevel(), 12);
    EXPECT_EQ(Option("UserLevel"), "12");

    // The last earned pack ends up one below the target: 10 gives pack 9, and 2 gives Default. The
    // second, lower target also shows that the option can take packs away again.
    Do("debug option TargetPack 10\ndebug option UnlockUntilTargetPreviewPack");
    EXPECT_EQ(User().GetLastEarnedPairMatchPack(), static_cast<PairMatchPacks>(9));
    EXPECT_EQ(User().GetPairMatchPackInventory().size(), 10u);  // None to Pack7
    Do("debug option TargetPack 2\ndebug option UnlockUntilTargetPreviewPack");
    EXPECT_EQ(User().GetLastEarnedPairMatchPack(), PairMatchPacks::Default);

    // A negative amount is raised to 0 when it is stored.
    Do("debug option PinataCandies -5");
    EXPECT_EQ(Option("PinataCandies"), "0");

    // The event item is chosen among the item kinds and shows its name.
    EXPECT_EQ(Option("EventItem"), "Abacus");
    // The row is set by number but shows a name, so the expected text comes from the same number
    // through ToString.
    Do("debug option EventItem 403");
    EXPECT_EQ(Option("EventItem"), ToString(PairMatchItemTypes{403}));
}

TEST_F(DebugConsoleTest, CuttingTheLevelClockStopsAtOneSecondWithoutLosingTheLevel) {
    Open();
    // Taking 180 seconds from 100 would end below zero, and the clock stops at 1 instead. Half a
    // second then runs off, so about 0.5 is read, which the tolerance of 0.6 around 1 still
    // covers.
    Do("debug close\nplay\ngive seconds 100\ndebug tap\ndebug option Decrease180Seconds\nwait 0.5");
    EXPECT_NEAR(State("/level/seconds").AsDouble(), 1, 0.6);
    EXPECT_EQ(State("/level/inPlay"), json::Value(true));
}

TEST_F(DebugConsoleTest, LevelOptionsOutsideALevelLogTheirErrors) {
    // The message is allowed before the option can log it and is then looked for in /errors, so
    // the test demands the error and does not merely put up with it.
    AllowError("LightningController is NULL!");
    Open();
    Do("debug option UseLightning");
    EXPECT_THAT(json::Write(State("/errors")), HasSubstr("LightningController is NULL!"));
}

TEST_F(DebugConsoleTest, TheLogDumpWritesEveryEntryWithItsCountAndSharesTheFile) {
    Open();
    // Two equal warnings have to become one entry with count 2, not two entries.
    Log::Warning("same line");
    Log::Warning("same line");
    Do("debug option SaveLogs\nwait 1");
    // A file that was not written reads as empty text, so the checks below fail with a message
    // instead of the test breaking off.
    const std::string dump = Files::Read((folder.Path() / "Logs" / "debug.txt").string()).value_or("");
    EXPECT_THAT(dump, HasSubstr("Warning : same line : count: 2\n"));
    // The name of the file on screen is the sign that it was offered for sharing.
    EXPECT_THAT(json::Write(State("/texts")), HasSubstr("debug.txt"));
}

TEST_F(DebugConsoleTest, TheOverlaysOpenAndCloseFromTheirToggles) {
    Open();
    // The two seconds give the frame rate time to be measured before it is compared with 0.
    Do("debug option InitFPSDisplay\ndebug option InitMemoryDisplay\ndebug option InitResourceViewer\nwait 2");
    EXPECT_THAT(json::Write(State("/debug/windows")), HasSubstr("FPSDisplay"));
    EXPECT_THAT(State("/debug/memory").AsText(), HasSubstr("Total Allocated: "));
    EXPECT_GT(State("/debug/fps").AsInt(), 0);
    EXPECT_THAT(State("/debug/resources/total").AsText(), HasSubstr("Total: "));
    // The same options now act as the off switch. The memory display is not switched again, so
    // only the other two are checked for being gone.
    Do("debug option InitFPSDisplay\ndebug option InitResourceViewer\nwait 0.2");
    EXPECT_THAT(json::Write(State("/debug/windows")), testing::Not(HasSubstr("FPSDisplay")));
    // A closed viewer leaves no node in the state, which reads as a null value.
    EXPECT_EQ(State("/debug/resources"), json::Value());
}

// Both quest chests open from the page and pay what they show once opened, under their quest's colour and context.
TEST_F(DebugConsoleTest, TheQuestChestRowsOpenAChestThatPays) {
    Open();
    Do("debug close\nhome\ndebug tap");
    for (const char* member : {"ShowLevelChestRewardPopup", "ShowStarChestRewardPopup"}) {
        SCOPED_TRACE(member);
        const int gold = User().GetGold();
        // The console is closed before the popup is awaited, and each tap waits for its button, as
        // the chest has to open before #continue appears.
        Do(
            fmt::format("debug option {}\ndebug close\nuntil popup ChestRewardPopup\nwait 1\ntap #claim\n"
                        "until button #continue\ntap #continue\nuntil no popup\nwait 1",
                        member));
        // A chest is worth 30 to 190 points, spent on boosters and gold.
        EXPECT_GE(User().GetGold(), gold);
        // The member is a plain char pointer, so one side is made a std::string to compare the
        // letters and not the addresses.
        EXPECT_THAT(json::Write(Do("events")),
                    HasSubstr(member == std::string("ShowLevelChestRewardPopup") ? "level_chest" : "star_chest"));
        // The round closed the console, and the next one needs it open for its option.
        Do("debug tap");
    }
}

TEST_F(DebugConsoleTest, TheMediationDebuggerShowsTheSdkAndItsLoadedAds) {
    Open();
    // The wait gives the ads time to load, since the page is expected to list a rewarded one.
    Do("wait 3\ndebug option ShowMaxMediationDebugger\ndebug close\nuntil text Mediation Debugger");
    const std::string texts = json::Write(State("/texts"));
    EXPECT_THAT(texts, HasSubstr("Started"));
    EXPECT_THAT(texts, HasSubstr("REWARDED"));
    Do("back\nwait 0.5");
    EXPECT_THAT(json::Write(State("/texts")), testing::Not(HasSubstr("Mediation Debugger")));
}

// The offset itself is measured into the wall by TrayLimitsTest.
TEST_F(DebugConsoleTest, TheScavengerBorderOffsetRowReadsAndWritesTheWallsOffset) {
    Open();
    EXPECT_EQ(Option("ScavengerTopBorderOffset"), "4");
    Do("debug option ScavengerTopBorderOffset 6.5");
    EXPECT_FLOAT_EQ(PairMatchController::scavengerTopBorderOffset, 6.5f);
    // The offset is a static member and outlives this test, so it is put back to 4 for those that
    // follow in the same process. The checks above are EXPECT and not ASSERT, so this line still
    // runs when one of them fails.
    PairMatchController::scavengerTopBorderOffset = 4;
}

}  // namespace
}  // namespace tandix
