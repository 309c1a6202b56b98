#include "CyclicEventTest.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "liveops/cyclic/CyclicEventProgress.h"
#include "liveops/streak/StreakEventController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The streak slot has just begun: "NimboInSpace", whose first milestones need 3 wins in a row.
class StreakEvent : public CyclicEventTest {
protected:
    StreakEvent() : CyclicEventTest(R"([{"eventType": "streak"}, {"eventType": "collect"}])") {}

    StreakEventController& Event() { return *Controllers().StreakEventController; }
    const StreakEventProgressDTO& Progress() { return *Event().GetEventSpecificProgress(); }
    void Win() {
        Event().LevelStarted();
        Event().EventProgressMade(30, 0);
    }
    void Lose() {
        Event().LevelStarted();
        Event().LevelFailed();
    }
};

TEST_F(StreakEvent, TheWorkedExampleOfTheRules) {
    GoHome();
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Progress().eventID, "streak_event_0");
    Win();
    Win();
    EXPECT_EQ(Progress().winStreak, 2);

    // A start holds the streak aside and counts the level as lost; giving up drops what was held.
    Event().LevelStarted();
    EXPECT_EQ(Event().GetStreakNumber(), 2);
    EXPECT_EQ(Progress().winStreak, 0);
    EXPECT_EQ(Progress().loseStreak, 1);
    Event().LevelFailed();
    EXPECT_EQ(Event().GetStreakNumber(), 0);

    // The next start counts a new attempt; winning it stores a streak of 1.
    Event().LevelStarted();
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 2);
    Event().EventProgressMade(30, 0);
    EXPECT_EQ(Progress().winStreak, 1);
    EXPECT_EQ(Progress().milestoneUnlocked, 0);
}

TEST_F(StreakEvent, AWinThatReachesTheRequirementQueuesTheMilestoneAndStartsAgain) {
    GoHome();
    Win();
    Win();
    Win();
    EXPECT_EQ(Progress().milestoneUnlocked, 1);
    EXPECT_EQ(Progress().winStreak, 0);
    ASSERT_EQ(Progress().unclaimedRewards.size(), 1u);
    EXPECT_EQ(Progress().unclaimedRewards[0].hintReward, 2);
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 1);

    const int hints = Boosters(PowerUpTypes::Hint);
    Event().ClaimMilestoneRewards(Progress().unclaimedRewards[0]);
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 2);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
}

TEST_F(StreakEvent, LossesBeforeTheLimitCountNoNewAttempt) {
    GoHome();
    Controllers().ConfigController->StreakEventsV2Config->configs[0].levelsToLoseBeforeLosingStreak = 3;
    Lose();
    Lose();
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 1);
    Lose();
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 1);
    Event().LevelStarted();
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 2);
}

TEST_F(StreakEvent, AfterTheLastMilestoneWinsRaiseTheStreakAndQueueNothing) {
    GoHome();
    Player().SetUserStreakMilestoneProgress(10);
    Win();
    Win();
    EXPECT_EQ(Progress().winStreak, 2);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
    EXPECT_EQ(Event().GetStreakRequirementForNextLevel(), 0);
    EXPECT_TRUE(Event().HasCompletedAllMilestones());
}

// A platform that needs more wins than its column draws steps still counts every win left.
TEST_F(StreakEvent, TheTowerCountsTheWinsLeftFromTheMilestoneItself) {
    Configure("streak_event_v2_config", json::Parse(R"({"configs": [{"eventConfigID": "NimboInSpace",
        "levelsToLoseBeforeLosingStreak": 1, "milestones": [{"number": 1, "hintReward": 1, "streakRequiredToReach": 45},
        {"number": 2, "hintReward": 2, "streakRequiredToReach": 3}]}]})")
                                            .value());
    GoHome();
    StreakEventProgressDTO progress = Progress();
    progress.winStreak = 3;
    progress.nimbosLastSeenLocation = {0, 3};
    Player().SetUserStreakEventProgress(progress);
    Popups().ShowStreakEventProgressPopup(false);
    Do("until popup StreakEventProgressPopup\nwait 3");
    EXPECT_TRUE(Shows("42 more wins in a row to the next platform!"));
    EXPECT_TRUE(Shows("42"));
}

}  // namespace
}  // namespace tandix
