/*
 * Checks the level's HUD against a running level: goals, clock, combo, stars, boosters and, at
 * several screen sizes, the layout. Most tests enter a level, set its state through the scene or
 * the HUD objects, let time pass with a script and then read the same objects or the text on
 * screen. The waits are part of what is tested, as they place a check just before or just after a
 * change. Reading the sounds also empties their record, so a first read marks where counting
 * begins.
 */
#include <gmock/gmock.h>

#include "core/ControllerManager.h"
#include "core/audio/Sounds.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/session/SessionDataController.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelController.h"
#include "level_ui/boosters/PowerUpItemUI.h"
#include "level_ui/hud/ComboBarUI.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "liveops/saga_map/MatchRecipeVFX.h"
#include "liveops/saga_map/ScavengerHuntLevelRecipeItem.h"
#include "platform/device/Haptics.h"
#include "platform/storage/Files.h"
#include "platform/ui/Inspector.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "support/LevelTest.h"

namespace tandix {
namespace {

using HudTest = LevelTest;

// The goals are two Clocks and one Energy. The first Clock and the Energy answer false, and the
// second Clock completes the set and answers true.
TEST_F(HudTest, GoalRowsSurviveAContinueAndAreRebuiltForANewAttempt) {
    constexpr auto Clock = PairMatchItemTypes::Clock;
    constexpr auto Energy = PairMatchItemTypes::Energy;
    GamePlaySceneController& scene = Enter(3);
    GameplayUI& hud = *scene.GameplayUI;
    Level& level = *scene.LevelController->CurrentLevel;
    level.GoalItems = {Clock, Energy, Clock};
    Controllers().SessionDataController->LevelType = LevelType::Scavenger;

    // The second pass repeats the same matches and expects the same answers, which holds only if
    // ShowBeforeGameUI throws away the counts of the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        hud.ShowBeforeGameUI(3, level);
        hud.ShowInGameUI(nullptr);
        EXPECT_FALSE(hud.ScavengerItemMatched(Clock));
        EXPECT_FALSE(hud.ScavengerItemMatched(Energy));
        // Showing the in-game HUD again without ShowBeforeGameUI is the continue: the two matches
        // made so far must still count, or the next Clock would not complete the goals.
        hud.ShowInGameUI(nullptr);
        EXPECT_TRUE(hud.ScavengerItemMatched(Clock));
        Do("wait 0.7");
    }

    // A matched goal's picture sets out beside the recipe row, right of it, and hops on to its goal.
    Do("wait 3");
    // A fresh attempt, so that one match sends out one new effect. The waits before and after it
    // keep the effects of different attempts apart.
    hud.ShowBeforeGameUI(3, level);
    hud.ShowInGameUI(nullptr);
    hud.ScavengerItemMatched(Energy);
    const MatchRecipeVFX* effect = hud.GetNode().FindInChildren<MatchRecipeVFX>();
    const Widget* goals = hud.GetNode().FindInChildren<ScavengerHuntLevelRecipeItem>()->ParentWidget();
    ASSERT_TRUE(effect && goals);
    const Box row = const_cast<Widget*>(goals)->CanvasBox();
    // Taken before any time passes, so this is where the effect starts, not a point on its way.
    const Vec2 from = const_cast<MatchRecipeVFX*>(effect)->CanvasPosition();
    EXPECT_GT(from.x, row.max.x);
    EXPECT_NEAR(from.y, (row.min.y + row.max.y) / 2, 1);
    // Its hop is one of 5 units: halfway it is hardly off the straight way to its goal.
    Widget* goal = nullptr;
    for (ScavengerHuntLevelRecipeItem* item : hud.GetNode().FindAllInChildren<ScavengerHuntLevelRecipeItem>())
        if (item->GetItemType() == Energy) goal = item;
    ASSERT_TRUE(goal);
    const Vec2 to = goal->CanvasPosition();
    Do("wait 0.5");
    const Vec2 way = to - from, halfway = const_cast<MatchRecipeVFX*>(effect)->CanvasPosition() - from;
    // The cross product divided by the length of the way is the distance from the straight line.
    // For a way of (100, 0) and a halfway point of (50, 5) it is 500 / 100 = 5, so the limit of 6
    // leaves one unit of room for the hop.
    EXPECT_LE(std::abs(way.x * halfway.y - way.y * halfway.x) / glm::length(way), 6);
    Do("wait 3");

    const Progress twoClocksLeft{.ProgressItems = {{.PairMatchItemType = Clock}, {.PairMatchItemType = Clock}}};
    hud.ShowBeforeGameUI(3, level);
    hud.ShowInGameUI(&twoClocksLeft);
    EXPECT_TRUE(hud.ScavengerItemMatched(Clock));
    Do("wait 3");
}

TEST_F(HudTest, TheTimeLowPulseRestsOnlyWhileFrozenAndEndsWithTheAttempt) {
    GamePlaySceneController& scene = Enter(3);
    const ResumeGameController& effects = *scene.ResumeGameController;
    scene.SetCountdownSeconds(9, true);
    Do("wait 2");
    // The clock is not frozen here, so lifting the freeze must leave the pulse running.
    scene.SetCountdownFreezed(false);
    EXPECT_TRUE(effects.IsTimeLowPulsePlaying());
    scene.SetCountdownFreezed(true);
    EXPECT_FALSE(effects.IsTimeLowPulsePlaying());
    scene.SetCountdownFreezed(false);
    EXPECT_TRUE(effects.IsTimeLowPulsePlaying());

    scene.RestartGameFromPause();
    Do("wait 1");
    // Asks whether the pulse is shown, not whether it plays: a freeze only rests it, but a restart
    // has to take it off the screen.
    EXPECT_FALSE(effects.IsTimeLowPulseShown());
}

// The pulse keeps buzzing on every other cycle until a continue hides it, the time-up offer included.
TEST_F(HudTest, TheTimeLowPulseBuzzesUntilItIsHidden) {
    GamePlaySceneController& scene = Enter(3);
    scene.SetCountdownSeconds(1, true);
    Do("until popup TimeUpPopup");
    ASSERT_TRUE(scene.ResumeGameController->IsTimeLowPulseShown());
    // Drops the buzzes from before the time-up popup, so that what is found after the wait was
    // made while the offer was open.
    Haptics::ClearHistory();
    Do("wait 3");
    EXPECT_THAT(Haptics::History(), testing::Not(testing::IsEmpty()));
}

TEST_F(HudTest, TheHurryUpLookFollowsTheClockBothWays) {
    GamePlaySceneController& scene = Enter(3);
    const CountdownBarUI& bar = *scene.GameplayUI->CountdownBarUI;
    // Finds the look of the text that reads exactly as given and answers its fill written out as
    // JSON, so that two fills can be compared as strings.
    const auto clockFill = [this](const std::string& text) {
        for (const json::Value& look : State("/textLooks").Items()) {
            if (look["text"].AsText() == text) return json::Write(look["fill"]);
        }
        return std::string("not shown");
    };
    scene.SetCountdownSeconds(25, true);
    Do("wait 1.1");
    EXPECT_TRUE(bar.IsHurryUpTimerPhaseStarted());
    const std::string hurriedFill = clockFill("00:24");
    // 3726 seconds are 1 hour, 2 minutes and 6 seconds, so one second later the clock reads
    // 01:02:05. Being far above the hurry-up range, it must switch the phase off again.
    scene.SetCountdownSeconds(3726, false);
    Do("until text 01:02:05");
    EXPECT_FALSE(bar.IsHurryUpTimerPhaseStarted());
    EXPECT_EQ(hurriedFill, clockFill("01:02:05")) << "only the icon changes its look";
}

TEST_F(HudTest, ARisingComboOnlyChangesItsNumber) {
    GamePlaySceneController& scene = Enter(3);
    Do("sounds\n match 3");
    // Makes sure the combo really rose; at 1 there would be no rise to check for sound.
    ASSERT_GT(scene.ComboAmount, 1);
    Do("until text x" + std::to_string(scene.ComboAmount));
    const json::Value sounds = Do("sounds")["sounds"];
    for (size_t i = 0; i < sounds.Size(); ++i) EXPECT_NE(sounds.At(i)["clip"], Sounds::Combo);
}

// A clock that stands still on a tenth second ticks once more, and then keeps quiet until it moves on.
TEST_F(HudTest, TheHurryUpTickSoundsOnTheTenthSecondsOnly) {
    Configure("hurry_up_timer_ab", 1);
    GamePlaySceneController& scene = Enter(3);
    // Counts the ticks since the last call, as each read empties the record. The comparison adds 1
    // for a matching clip and 0 for another.
    const auto ticks = [this] {
        int count = 0;
        const json::Value sounds = Do("sounds")["sounds"];
        for (size_t i = 0; i < sounds.Size(); ++i) count += sounds.At(i)["clip"] == Sounds::HurryUpTicTac;
        return count;
    };
    scene.SetCountdownSeconds(22, true);
    Do("until text 00:21");
    // The hurry-up phase alone makes no sound: 21 is not a tenth second.
    EXPECT_EQ(ticks(), 0);
    Do("until text 00:20");
    scene.SetCountdownOnHold(true);
    Do("wait 4");
    // One tick on reaching 20 and one more while the clock is held there; four seconds of standing
    // still add no third.
    EXPECT_EQ(ticks(), 2);
    scene.SetCountdownOnHold(false);
    Do("until text 00:09");
    // From 20 down to 9 the clock passes one tenth second, 10, and leaving 20 does not tick again.
    EXPECT_EQ(ticks(), 1);
}

TEST_F(HudTest, GetReadyHoldsTheClockForTwoSecondsWhileItsDotsGrow) {
    GamePlaySceneController& scene = Enter(3);
    const int seconds = scene.CurrentCountdownSeconds;
    scene.ResumeGameController->ResumeGameGetReady();
    // The checks fall at 1.1, 1.9 and 2.1 seconds: two dots, then three with the clock still held,
    // then the hold released.
    Do("wait 1.1");
    EXPECT_TRUE(Shows("Ready.."));
    Do("wait 0.8");
    EXPECT_TRUE(Shows("Ready..."));
    EXPECT_TRUE(scene.IsCountdownOnHold());
    EXPECT_EQ(scene.CurrentCountdownSeconds, seconds);
    Do("wait 0.2");
    EXPECT_FALSE(scene.IsCountdownOnHold());
    // The dots stop at three, even as the hold ends.
    EXPECT_FALSE(Shows("Ready...."));
    Do("wait 2");
    EXPECT_LT(scene.CurrentCountdownSeconds, seconds);
}

TEST_F(HudTest, StarsArriveWhilePausedAndCountOnWhatIsShownButNotInTheNextAttempt) {
    GamePlaySceneController& scene = Enter(3);
    GameplayStarBarUI& bar = *scene.GameplayStarBarUI;
    scene.SetGamePaused(true);
    bar.SetCollectedStarCount(700);
    // Three stars of 1.5 raise 700 to 704.5, which is shown as 704. The game is paused all the
    // while, so the bar must not depend on the level's running time.
    for (int i = 0; i < 3; ++i) bar.CollectStarWithStarMultiplier(CollectStarPlaces::InGame, 1.5f, 1);
    Do("wait 1");
    EXPECT_TRUE(Shows("704"));
    bar.CollectStar(CollectStarPlaces::EndGame);  // a plain star counts one on what is shown, not on 704.5
    Do("wait 1");
    EXPECT_TRUE(Shows("705"));

    bar.CollectStar(CollectStarPlaces::InGame);
    // Sets the count while the star collected just before is still on its way. That star must not
    // land on the new count, which would then read 901.
    bar.SetCollectedStarCount(900);
    Do("wait 1");
    EXPECT_TRUE(Shows("900"));
}

TEST_F(HudTest, ALockedBoosterNeitherTakesTapsNorShowsOff) {
    GamePlaySceneController& scene = Enter(9);
    EXPECT_TRUE(Shows("LVL 10"));
    // Uses Try because the tap may be refused; what matters is that the clock does not freeze.
    Try("tap #freeze");
    EXPECT_FALSE(scene.IsCountdownFreezed());

    // Both boosters are told to show off, but at level 9 freeze is still locked until level 10, so
    // only the hint may start.
    scene.FreezeTimePowerUpItemUI->StartShowOffSequence();
    scene.HintPowerUpItemUI->StartShowOffSequence();
    EXPECT_FALSE(scene.FreezeTimePowerUpItemUI->IsShowingOff());
    EXPECT_TRUE(scene.HintPowerUpItemUI->IsShowingOff());
    // Using the booster ends its show-off, as the player has found it.
    Do("tap #hint");
    EXPECT_FALSE(scene.HintPowerUpItemUI->IsShowingOff());
}

/// At a screen size, in pixels.
class HudLayout : public LevelTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // Spreads the pair over width and height. This happens before the test enters its level,
        // so the HUD is laid out at that size.
        std::tie(options.engine.width, options.engine.height) = GetParam();
        // On this day the shipped schedule runs the collect road, and a seasonal week.
        options.engine.virtualNow = 1767614400;
        const json::Value shipped = json::Parse(Files::ReadAsset("remote_config.json").value()).value();
        for (const char* key : {"event_cycle_v2_config", "seasonal_event_config"}) Configure(key, shipped[key]);
        Configure("hurry_up_timer_ab", 1);  // the clock's pulse grows it towards the caption
    }

    /// Fails for each two elements of the HUD that meet, and answers those that show.
    static std::vector<std::string> ExpectApart() {
        // The order here is the order of the names in the answer, and the tests compare it with
        // ElementsAre, so a new element also has to be put in the right place in their lists.
        const char* elements[] = {"level-caption", "challenge-caption",
                                  "clock",         "freeze-countdown",
                                  "pause",         "stars",
                                  "combo",         "goals",
                                  "event-items",   "event-score",
                                  "hint",          "freeze"};
        const Inspector inspector;
        std::vector<std::pair<std::string, Box>> shown;
        for (const char* name : elements) {
            // An element that is not shown has no box and is left out, so it can neither meet
            // another nor appear in the answer.
            if (const std::optional<Box> box = inspector.ShownBox(name)) shown.emplace_back(name, *box);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting after i compares each pair once and no element with itself; ten shown
            // elements make 45 pairs. A failed expectation does not stop the loop, so one run
            // reports all the pairs that meet.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Box common = shown[i].second.Within(shown[j].second);
                EXPECT_TRUE(common.IsEmpty()) << shown[i].first << " meets " << shown[j].first << " over "
                                              << common.Size().x << " by " << common.Size().y << " pixels";
            }
        }
        std::vector<std::string> names;
        for (const auto& [name, box] : shown) names.push_back(name);
        return names;
    }
};

TEST_P(HudLayout, NoTwoElementsMeetWhateverShowsAtOnce) {
    using testing::ElementsAre;
    GamePlaySceneController& scene = Enter(27);
    GameplayUI& hud = *scene.GameplayUI;
    // Both events score at their widest, the clock hurries and the freeze counts down.
    Controllers().EventSystemController->SendEvent(EventItemCollectedInLevelEvent(888, PairMatchItemTypes::Clock));
    hud.UpdateEventScoreUI(88888, 2.5f);
    scene.SetCountdownSeconds(25, true);
    Do("tap #freeze\nwait 1.2");
    // The list of names matters as much as the boxes: an element that failed to show would meet
    // nothing and pass unnoticed.
    EXPECT_THAT(ExpectApart(), ElementsAre("level-caption", "clock", "freeze-countdown", "pause", "stars", "combo",
                                           "event-items", "event-score", "hint", "freeze"));

    // Showing the HUD for a date instead of a level number swaps the level caption for the
    // challenge caption; the rest of the list stays the same.
    hud.ShowBeforeGameUI(DateTime{2026, 1, 3});
    Do("wait 0.5");
    EXPECT_THAT(ExpectApart(), ElementsAre("challenge-caption", "clock", "freeze-countdown", "pause", "stars", "combo",
                                           "event-items", "event-score", "hint", "freeze"));

    // A saga level's goals take the combo's place, beside the seasonal score.
    Level& level = *scene.LevelController->CurrentLevel;
    level.GoalItems = {PairMatchItemTypes::Clock, PairMatchItemTypes::Energy, PairMatchItemTypes::Clock,
                       PairMatchItemTypes::Heart, PairMatchItemTypes::Key};
    // Set before the HUD is shown, so that it builds the goal rows for this kind of level.
    Controllers().SessionDataController->LevelType = LevelType::Scavenger;
    hud.ShowBeforeGameUI(27, level);
    hud.ShowInGameUI(nullptr);
    // The combo bar from the earlier steps is still up and has to go, as the goals use its place.
    hud.ComboBarUI->HideComboBar();
    Do("wait 0.5");
    EXPECT_THAT(ExpectApart(), ElementsAre("level-caption", "clock", "freeze-countdown", "pause", "stars", "goals",
                                           "event-items", "event-score", "hint", "freeze"));
}

// The same checks run on a common tall phone shape, an even taller one and a wide 3:4 screen,
// where room is short in different directions.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         testing::Values(std::pair(540, 960), std::pair(540, 1170), std::pair(768, 1024)));

}  // namespace

}  // namespace tandix
