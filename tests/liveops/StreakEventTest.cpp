#include "CyclicEventTest.h"

#include <fmt/core.h>
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "economy/rewards/ItemRewards.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/streak/StreakEventProgressPopup.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"
#include "ui/popup/Popup.h"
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
    // Wins tell nobody on the bus: the menu's button reads the tower when the menu comes back.
    int updates = 0;
    Controllers().EventSystemController->SubscribeToEvent<StreaksUpdatedEvent>(
        {&Event(), [&updates](const StreaksUpdatedEvent&) { ++updates; }});
    Win();
    Win();
    Win();
    EXPECT_EQ(updates, 0);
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

// A platform that needs many wins has a step for each, and the marker counts those left.
TEST_F(StreakEvent, TheTowerHasAStepForEveryWinAndCountsThoseLeft) {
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
    // The marker alone counts the wins left; the hint under the tower stays the event's own line.
    EXPECT_TRUE(Shows("42"));
    EXPECT_TRUE(Shows("Win levels in a row to climb the tower!"));
    EXPECT_FALSE(Shows("42 more wins in a row to the next platform!"));
    const Popup& popup = *Popups().GetCurrentActivePopup();
    EXPECT_EQ(popup.GetNode().FindAllInChildren<SELevelNodeController>().size(), 48u);
}

// The climb is shown from the row the player last saw at the top of the view and glides on to the row reached now;
// opened again without progress, the view stands there at once.
TEST_F(StreakEvent, TheTowerGlidesFromTheLastSeenRowToTheOneReached) {
    GoHome();
    StreakEventProgressDTO progress = Progress();
    progress.milestoneUnlocked = 3;
    progress.nimbosLastSeenLocation = {2, 0};
    Player().SetUserStreakEventProgress(progress);
    constexpr float Padding = 16 + 700;  // the view's inset, and the column's room above the top platform
    for (const char* wait : {"wait 2.5", "wait 0.1"}) {
        SCOPED_TRACE(wait);
        Popups().ShowStreakEventProgressPopup(false);
        Do(fmt::format("until popup StreakEventProgressPopup\n{}", wait));
        Popup& popup = *Popups().GetCurrentActivePopup();
        ScrollWidget* tower = nullptr;
        for (ScrollWidget* view : popup.GetNode().FindAllInChildren<ScrollWidget>())
            if (view->GetNode().name == "tower") tower = view;
        ASSERT_TRUE(tower);
        float rowTop = -1;
        for (SEPlatformController* row : popup.GetNode().FindAllInChildren<SEPlatformController>())
            if (row->GetNode().name == "platform-3") rowTop = tower->CanvasBox().max.y - row->CanvasBox().max.y;
        EXPECT_NEAR(rowTop, Padding, 1);
        EXPECT_EQ(Event().GetNimbosLastKnownLocation().x, 3);
        Do("tap #close\nwait 1");
    }
}

// A reached platform owes its reward: its claim button opens the reward panel, without a click of its own, and once
// the panel's claim is made the button goes and the reward shows as claimed.
TEST_F(StreakEvent, APlatformsClaimOpensThePanelSilentlyAndThenGoes) {
    GoHome();
    Win();
    Win();
    Win();
    Popups().ShowStreakEventProgressPopup(false);
    Do("until popup StreakEventProgressPopup\nwait 2.5");
    EXPECT_EQ(Clicks("tap #claim-1\nwait 0.5"), 0);
    Do("until button #claim-milestone\nwait 0.5\ntap #claim-milestone\nwait 1");
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
    const json::Value buttons = State("/buttons");
    EXPECT_FALSE(std::ranges::any_of(buttons.Items(), [](const json::Value& b) { return b["name"] == "claim-1"; }));
}

// A claim pays while the milestone is still owed, and only then takes it off the list; so does a claim of them all.
TEST_F(StreakEvent, AClaimPaysBeforeItTakesTheMilestoneOffTheList) {
    GoHome();
    StreakEventProgressDTO progress = Progress();
    progress.milestoneUnlocked = 2;
    progress.unclaimedRewards = {{.number = 1, .coinReward = 20}, {.number = 2, .coinReward = 30}};
    Player().SetUserStreakEventProgress(progress);
    std::vector<std::size_t> owedAtPayment;
    Player().OnGoldUpdated.Add(&Event(), [&](int) { owedAtPayment.push_back(Progress().unclaimedRewards.size()); });
    Event().ClaimMilestoneRewards({.number = 1});
    EXPECT_EQ(Progress().unclaimedRewards.size(), 1u);
    Event().ClaimAllMilestoneRewards(Progress().unclaimedRewards, Progress().unclaimedRewards.front().GetItemRewards());
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
    Player().OnGoldUpdated.RemoveAll(&Event());
    EXPECT_EQ(owedAtPayment, (std::vector<std::size_t>{2, 1}));
}

// The climber stands over its place; near the pad it is raised by what the place lacks of 520 units above the pad's
// foot, so that it never stands in the pad.
TEST_F(StreakEvent, TheClimberIsRaisedClearOfThePadAndStandsJustOverAHigherStep) {
    GoHome();
    struct Case {
        int milestones, streak;
        float least, most;  // its height over its place's middle
    };
    for (const Case& c : {Case{0, 0, 299, 301}, Case{0, 1, 81, 200}, Case{2, 1, 79, 81}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.milestones, c.streak));
        StreakEventProgressDTO progress = Progress();
        progress.milestoneUnlocked = c.milestones;
        progress.winStreak = c.streak;
        progress.nimbosLastSeenLocation = {c.milestones, c.streak};
        Player().SetUserStreakEventProgress(progress);
        Popups().ShowStreakEventProgressPopup(false);
        Do("until popup StreakEventProgressPopup\nwait 2.5");
        Popup& popup = *Popups().GetCurrentActivePopup();
        PictureWidget* climber = nullptr;
        for (PictureWidget* picture : popup.GetNode().FindAllInChildren<PictureWidget>())
            if (picture->GetNode().name == "climber") climber = picture;
        ASSERT_TRUE(climber);
        const float lift = climber->CanvasPosition().y - climber->ParentWidget()->CanvasPosition().y;
        EXPECT_GE(lift, c.least);
        EXPECT_LE(lift, c.most);
        Do("tap #close\nwait 1");
    }
}

// A chest near the top of the tower's view opens its bubble downwards, one near the bottom upwards: neither is cut off.
TEST_F(StreakEvent, AChestsBubbleOpensAwayFromTheNearerEdgeOfTheTower) {
    GoHome();
    StreakEventProgressDTO progress = Progress();
    progress.milestoneUnlocked = 3;  // platforms 4 to 6 hold two kinds each, in a chest
    progress.winStreak = 3;
    progress.nimbosLastSeenLocation = {3, 3};
    Player().SetUserStreakEventProgress(progress);
    Popups().ShowStreakEventProgressPopup(false);
    Do("until popup StreakEventProgressPopup\nwait 3");
    const Popup& popup = *Popups().GetCurrentActivePopup();
    ScrollWidget* tower = nullptr;
    for (ScrollWidget* view : popup.GetNode().FindAllInChildren<ScrollWidget>())
        if (view->GetNode().name == "tower") tower = view;
    RewardBubble* bubble = popup.GetNode().FindInChildren<RewardBubble>();
    ASSERT_TRUE(tower && bubble);
    for (SEPlatformController* row : popup.GetNode().FindAllInChildren<SEPlatformController>())
        if (row->GetNode().name == "platform-4") tower->ScrollTo(*row);
    tower->ScrollTo(tower->ScrollPosition() + 183);  // the middle on the step below it

    int tapped = 0;
    const auto tapEachChestInSight = [&] {
        for (const json::Value& button : State("/buttons").Items()) {
            if (button["name"].AsText() != "chest") continue;
            const std::vector<json::Value> rect = button["rect"].Items();
            const int x = rect[0].AsInt() + rect[2].AsInt() / 2, y = rect[1].AsInt() + rect[3].AsInt() / 2;
            // Near an edge, and clear of the bar above and the hint below.
            const float share = float(y) / Screen::Size().y;
            if (share < 0.15f || share > 0.85f || (share > 0.3f && share < 0.7f)) continue;
            Do(fmt::format("touch down {} {}\ntouch up\nwait 0.5", x, y));
            ASSERT_TRUE(bubble->IsShowing());
            // Within the band of the tower that neither the bar nor the hint covers.
            const Box shown = bubble->ChildWidgets().front()->CanvasBox();
            const Box view = tower->CanvasBox();
            const float margin = 0.12f * (view.max.y - view.min.y);
            EXPECT_GE(shown.min.y, view.min.y + margin) << "chest at " << share;
            EXPECT_LE(shown.max.y, view.max.y - margin) << "chest at " << share;
            ++tapped;
            Do("touch down 20 500\ntouch up\nwait 0.2");
        }
    };
    // Dragged up, the tower brings a chest near its top edge; dragged down, near its bottom edge.
    const int height = static_cast<int>(Screen::Size().y);
    const auto drag = [&](int from, int to) {
        Do(
            fmt::format("touch down 60 {0}\ntouch move 60 {1}\ntouch move 60 {2}\nwait 0.5\ntouch move 60 {2}\nwait "
                        "0.5\ntouch up\nwait 1",
                        from, (from + to) / 2, to));
    };
    drag(height * 5 / 8, height * 5 / 8 - height * 3 / 20);
    tapEachChestInSight();
    drag(height / 4, height * 7 / 8);
    tapEachChestInSight();
    EXPECT_GE(tapped, 2);
}

}  // namespace
}  // namespace tandix
