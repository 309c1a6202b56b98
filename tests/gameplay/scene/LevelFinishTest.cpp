/*
 * Plays levels in the running game up to their end, by win, loss, restart or a game closed midway,
 * and checks what the player's record, the popups and the analytics events hold afterwards. The
 * fixture's helpers bring a level to a known point: out of time, given up, or won and stopped on
 * the star popup. The tests of a closed game copy the data folder at that point, quit the first
 * game and start a second driver on the copy, so the resumed game knows nothing but what was on
 * disk by then. Settings and player values are changed directly on the controllers before the step
 * that reads them.
 */
#include <fmt/core.h>
#include <algorithm>
#include <filesystem>
#include <set>

#include "ads/AdvertisementController.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigController.h"
#include "core/config/ObjectAnalyticLevelsDTO.h"
#include "core/session/SessionDataController.h"
#include "gameplay/match/PairMatchController.h"
#include "level_ui/level_end/PackProgress.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "support/LevelTest.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {

class LevelFinish : public LevelTest {
protected:
    void RunOutOfTime() {
        // One second is left on the clock instead of none, so the level's own countdown runs out
        // and opens the popup.
        FindLevel()->SetCountdownSeconds(1, true);
        Do("until popup TimeUpPopup");
    }

    // Follows RunOutOfTime in these tests: it takes two backs, a second apart, to get from there
    // to the level-end popup.
    void GiveUp() { Do("back\n wait 1\n back\n until popup LevelEndPopup"); }

    /// The last event of that name that came with data.
    json::Value LastEvent(const std::string& name) {
        Game().Wait(6);
        const json::Value answer = Do("events");
        for (const json::Value& event : answer["events"].Items()) {
            // A later event of the same name replaces an earlier one, so the last stays. The map
            // outlives the call, and an event noted by one call can still be returned by a later
            // one.
            if (event["data"].Has("additionalData")) _events.Set(event["name"].AsText(), event["data"]);
        }
        return _events[name];
    }

    /// Wins a level with `winsBefore` towards the pack after Pack20 and stops on the star popup, where a copy of the
    /// data folder is taken: what a game killed there would find. Returns the offset of that pack.
    int WinAndCopyOnTheStarPopup(int winsBefore, const TemporaryFolder& killed) {
        GamePlaySceneController& scene = Enter(3);
        Player().SetLastEarnedPairMatchPack(PairMatchPacks::Pack20);
        // Read after the last earned pack is set, so the offset belongs to the pack that follows
        // Pack20.
        const int offset = PackProgress::OfNextWin().levelOffset;
        // A negative count is taken from the end: with an offset of 5, -1 stores 4, and the coming
        // win completes the pack.
        Player().SetPairMatchPackLevelProgress(winsBefore < 0 ? offset + winsBefore : winsBefore);
        scene.FinishGame(true);
        Do("until popup StarPopup");
        std::filesystem::copy(
            folder.Path(), killed.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Claimed only after the copy, so nothing that the later popups store can be in `killed`.
        Do("tap #claim");
        return offset;
    }

    /// Ends this game and starts one on `killed`, as far as the menu.
    Driver& Resume(const TemporaryFolder& killed) {
        // The first game quits on its own folder; the copy was taken before, so whatever this
        // writes does not reach the resumed game.
        Game().Quit();
        DriverOptions resumed = options;
        resumed.engine.dataFolder = killed.Path();
        // The options are a copy of the first game's; its preset virtual time is dropped, so the
        // second driver is not started at that time again.
        resumed.engine.virtualNow.reset();
        // The fixture owns the resumed driver, so the returned reference holds until the next
        // Resume or the end of the test.
        Driver& driver = _resumed.emplace(resumed);
        driver.Do("until scene MenuScene");
        return driver;
    }

    // The text of the pack's bar, with the sign first. The factor 100.0 keeps the division out of
    // whole numbers: 1 of 3 gives %33 and 2 of 3 gives %67. The offset must not be zero.
    static std::string Percent(int wins, int offset) { return fmt::format("%{}", RoundToInt(100.0 * wins / offset)); }

    static std::string KeysOf(const json::Value& event) {
        std::string keys;
        // The space after each key lets a prefix check tell whole keys apart: "timer " does not
        // match "timerBalance ".
        for (const auto& [key, value] : event["additionalData"].Members()) keys += key + " ";
        return keys;
    }

private:
    json::Value _events;
    std::optional<Driver> _resumed;
};

TEST_F(LevelFinish, AWinRaisesTheLevelAndTierAndPaysForTimeLeft) {
    GamePlaySceneController& scene = Enter(3);
    EXPECT_EQ(Lives(), 4);
    Player().SetHelperTier(2);
    scene.SetCountdownSeconds(95, true);
    scene.FinishGame(true);
    // The second call must change nothing: the level goes from 3 to 4, not to 5, and one life
    // comes back, from 4 to 5.
    scene.FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 4);
    EXPECT_EQ(Player().GetUserDifficultyTier(), 2);
    EXPECT_EQ(Player().GetHelperTier(), 0);
    EXPECT_EQ(Lives(), 5);

    Do("until popup StarPopup\n play");
    EXPECT_EQ(Player().GetTotalStarsAwarded(), 3);
    EXPECT_EQ(State("/items").Size(), 144);
}

// Between the last pair and the popups the stars fly and the confetti falls with the win's sound: nothing is added.
TEST_F(LevelFinish, AWinIsCelebratedByItsStarsAndConfettiAlone) {
    GamePlaySceneController& scene = Enter(3);
    scene.SetCountdownSeconds(95, true);
    // Cleared once the level is open, so the music and sounds of its start are not counted with
    // those of the win.
    Audio::ClearHistory();
    scene.FinishGame(true);
    Game().Wait(1.5f);
    ASSERT_EQ(State("/popup"), nullptr);
    std::set<std::string> heard;
    for (const PlayedSound& sound : Audio::History()) heard.insert(sound.clip);
    // As a set, the star sound may play many times and count once, while a third clip of whatever
    // kind fails the check.
    EXPECT_EQ(heard, (std::set<std::string>{Sounds::StarCollect, Sounds::Win}));
}

// The ad between the last pair and the stars may be where the player closes the game: the win must be on disk by then.
TEST_F(LevelFinish, AWinIsKeptByAGameClosedDuringTheAdThatFollows) {
    GamePlaySceneController& scene = Enter(3);
    Controllers().AdvertisementController()->IsAdShown = true;
    scene.SetCountdownSeconds(95, true);
    scene.FinishGame(true);
    Game().Wait(3);
    EXPECT_EQ(State("/popup"), nullptr) << "the celebration waits for the ad";

    TemporaryFolder killed;
    std::filesystem::copy(folder.Path(), killed.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The copy is already made; with the ad gone, the first game can reach its star popup and quit
    // in good order.
    Controllers().AdvertisementController()->IsAdShown = false;
    Do("until popup StarPopup");
    Game().Quit();

    DriverOptions resumed = options;
    resumed.engine.dataFolder = killed.Path();
    resumed.engine.virtualNow.reset();
    Driver driver(resumed);
    driver.Do("until scene MenuScene");
    EXPECT_EQ(Player().GetUserLevel(), 4);
    EXPECT_EQ(Lives(), 5);
    driver.Quit();
}

// The step that a win takes towards the next item pack is stored with the win; the level-end popup shows it being
// taken, from where the bar stood, and takes it only once.
TEST_F(LevelFinish, AWinsStepTowardsThePackIsKeptByAGameClosedOnTheStarPopup) {
    TemporaryFolder killed;
    const int offset = WinAndCopyOnTheStarPopup(1, killed);
    // One win is stored beforehand and the test adds a second. With an offset of 3 that leaves the
    // pack one short, and the bar goes from %33 to %67.
    ASSERT_GE(offset, 3) << "one more win must not complete the pack";
    Do(fmt::format("until popup LevelEndRewardPopup\n until text {}\n until text {}\n wait 1", Percent(1, offset),
                   Percent(2, offset)));
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 2);

    Driver& resumed = Resume(killed);
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 2);
    resumed.Quit();
}

// A pack that the win completes is granted with the win; the pack reward shows it being earned and grants it no
// second time.
TEST_F(LevelFinish, APackThatAWinCompletesIsKeptByAGameClosedOnTheStarPopup) {
    TemporaryFolder killed;
    const int offset = WinAndCopyOnTheStarPopup(-1, killed);
    Do(fmt::format("until text New Items!\n until text {}\n until text %100", Percent(offset - 1, offset)));
    Do("until button #claim\n wait 0.5\n tap #claim\n until popup LevelEndPopup");
    EXPECT_EQ(Player().GetLastEarnedPairMatchPack(), PairMatchPacks::Pack21);
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 0);

    Driver& resumed = Resume(killed);
    EXPECT_EQ(Player().GetLastEarnedPairMatchPack(), PairMatchPacks::Pack21);
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 0);
    // Counted in the inventory, since a second grant would not show in the last earned pack or in
    // the progress.
    EXPECT_EQ(std::ranges::count(Player().GetPairMatchPackInventory(), PairMatchPacks::Pack21), 1);
    resumed.Quit();
}

TEST_F(LevelFinish, TheBackKeyCannotCutACelebrationShort) {
    Enter(3).FinishGame(true);
    Do("back\n wait 0.4");
    EXPECT_EQ(State("/popup"), nullptr);
    Do("until popup StarPopup");
}

// Level 10,000,000 is the ceiling: a win just below it still raises the level, a win on it does
// not. A win with a daily challenge selected leaves the level at 3.
TEST_F(LevelFinish, TheLastLevelAndAChallengeRaiseNothing) {
    Enter(9'999'999).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 10'000'000);
    Enter(10'000'000).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 10'000'000);

    Controllers().SessionDataController->SelectedDailyChallenge = {2026, 1, 5};
    Enter(3).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 3);
    // The id is the challenge's day, month and year in a row, the month with two digits and the
    // day without a leading zero: 5, 01, 2026.
    EXPECT_EQ(LastEvent("MissionCompleted")["missionID"].AsText(), "5012026");
}

TEST_F(LevelFinish, TheRatingIsAskedForBeforeTheStars) {
    GamePlaySceneController& scene = Enter(4);
    *Controllers().ConfigController->RateUsUnlockRepeatConfig = {.unlock = 10, .repeat = 5};
    scene.FinishGame(true);
    // The question is on screen but does not count as a popup, so three more seconds without one
    // show that the stars wait for the answer.
    Do("until button #later\n wait 3");
    EXPECT_EQ(State("/popup"), nullptr);
    Do("tap #later\n until popup StarPopup");
}

TEST_F(LevelFinish, AContinueSetsTheClockAndTheStarsOfALostLevelCount) {
    GamePlaySceneController& scene = Enter(3);
    Do("match 2\n give gold 5000");
    RunOutOfTime();
    Do("tap #continue-gold\n until no popup");
    EXPECT_NEAR(scene.CurrentCountdownSeconds, 60, 1);
    Do("match 1");
    const int stars = scene.Attempt().earnedStarCount;
    // Two matches before the continue and one after it: the attempt goes on, and does not start
    // over.
    EXPECT_EQ(scene.Attempt().matchesMade, 3);

    RunOutOfTime();
    GiveUp();
    EXPECT_EQ(Player().GetTotalStarsAwarded(), stars);
    // The clock ran out twice in this one attempt, and both times count as a loss, although the
    // first was followed by a continue.
    EXPECT_EQ(Player().GetLastLevelLostCount(), 2);
    EXPECT_EQ(Player().GetUserLevel(), 3);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(LastEvent("MissionFailed")["userScore"], stars);
}

TEST_F(LevelFinish, ContinuingOnAnEmptyTrayWins) {
    GamePlaySceneController& scene = Enter(3);
    Do("give gold 5000");
    RunOutOfTime();
    // Level 3 has 36 items, so 18 pairs empty the tray while the time-up popup is open. The
    // continue then finds nothing left to match.
    scene.PairMatchController->GetRandomPairMatchItemsWithTwinsAndRemoveFromList(18);
    Do("tap #continue-gold\n until popup StarPopup");
}

TEST_F(LevelFinish, ARestartTakesALifeAndStartsAfresh) {
    GamePlaySceneController& scene = Enter(3);
    Do("match 2");
    scene.RestartGameFromPause();
    Do("play");
    // Entering leaves 4 lives and the restart takes one more. The board is back to its 36 items
    // despite the two pairs matched before.
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(State("/items").Size(), 36);
    Do("match 1");
    EXPECT_EQ(scene.Attempt().matchesMade, 1) << "each match is heard once";
}

// The checks are on the start of the key list, so order counts and further keys may follow. Names
// are compared letter by letter: the failed event has PropsLeft with a capital, ahead of continue,
// where the step and the abandoned event have propsLeft.
TEST_F(LevelFinish, EachMissionEventCarriesItsKeysInOrder) {
    using testing::StartsWith;
    const std::string start =
        "difficultySystem propsCount lifeBalance timeGiven ufoStreak magnetBalance timerBalance hintBalance "
        "freezeBalance ";
    const std::string end = start + "magnet timer hintUsed freezeUsed timeLeft ";
    const std::string pass = "pro_star_pass pro_star_pass_count ";

    GamePlaySceneController& scene = Enter(3);
    EXPECT_THAT(KeysOf(LastEvent("MissionStarted")), StartsWith(start + "timer magnet " + pass));
    // This one hint is still reported as hintUsed by the win at the end, after a restart and a
    // lost attempt; the win then sets the stored count back to 0.
    scene.UseHint();
    scene.RestartGameFromPause();
    EXPECT_THAT(KeysOf(LastEvent("MissionAbandoned")), StartsWith(end + "continue propsLeft " + pass));

    RunOutOfTime();
    EXPECT_EQ(LastEvent("MissionStep")["missionName"], "Level_3_UI_1");
    GiveUp();
    EXPECT_EQ(LastEvent("MissionStep")["missionName"], "Level_3_UI_2");
    EXPECT_THAT(KeysOf(LastEvent("MissionStep")), StartsWith(end + "propsLeft " + pass));
    EXPECT_THAT(KeysOf(LastEvent("MissionFailed")), StartsWith(end + "PropsLeft continue " + pass));

    // Level 3 is put on the object analytics list before it is entered again, and its completed
    // event is then expected to carry objectTags and objectMatches.
    Controllers().ConfigController->ObjectAnalyticsLevels->levels = {3};
    Enter(3).FinishGame(true);
    const json::Value completed = LastEvent("MissionCompleted");
    EXPECT_THAT(KeysOf(completed), StartsWith(end + "continue objectTags " + pass + "objectMatches"));
    EXPECT_EQ(completed["additionalData"]["hintUsed"], 1);
    EXPECT_EQ(Prefs::GetInt("hintsUsed"), 0);
}

}  // namespace tandix
