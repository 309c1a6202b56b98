#include <filesystem>

#include "ads/AdvertisementController.h"
#include "core/config/ConfigController.h"
#include "core/config/ObjectAnalyticLevelsDTO.h"
#include "core/session/SessionDataController.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/storage/Prefs.h"
#include "support/LevelTest.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {

class LevelFinish : public LevelTest {
protected:
    void RunOutOfTime() {
        FindLevel()->SetCountdownSeconds(1, true);
        Do("until popup TimeUpPopup");
    }

    void GiveUp() { Do("back\n wait 1\n back\n until popup LevelEndPopup"); }

    /// The last event of that name that came with data.
    json::Value LastEvent(const std::string& name) {
        Game().Wait(6);
        const json::Value answer = Do("events");
        for (const json::Value& event : answer["events"].Items()) {
            if (event["data"].Has("additionalData")) _events.Set(event["name"].AsText(), event["data"]);
        }
        return _events[name];
    }

    static std::string KeysOf(const json::Value& event) {
        std::string keys;
        for (const auto& [key, value] : event["additionalData"].Members()) keys += key + " ";
        return keys;
    }

private:
    json::Value _events;
};

TEST_F(LevelFinish, AWinRaisesTheLevelAndTierAndPaysForTimeLeft) {
    GamePlaySceneController& scene = Enter(3);
    EXPECT_EQ(Lives(), 4);
    Player().SetHelperTier(2);
    scene.SetCountdownSeconds(95, true);
    scene.FinishGame(true);
    scene.FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 4);
    EXPECT_EQ(Player().GetUserDifficultyTier(), 2);
    EXPECT_EQ(Player().GetHelperTier(), 0);
    EXPECT_EQ(Lives(), 5);

    Do("until popup StarPopup\n play");
    EXPECT_EQ(Player().GetTotalStarsAwarded(), 3);
    EXPECT_EQ(State("/items").Size(), 144);
}

// The ad between the last pair and the stars may be where the player closes the game: the win must be on disk by then.
TEST_F(LevelFinish, AWinIsKeptByAGameClosedDuringTheAdThatFollows) {
    GamePlaySceneController& scene = Enter(3);
    Controllers().AdvertisementController->IsAdShown = true;
    scene.SetCountdownSeconds(95, true);
    scene.FinishGame(true);
    Game().Wait(3);
    EXPECT_EQ(State("/popup"), nullptr) << "the celebration waits for the ad";

    TemporaryFolder killed;
    std::filesystem::copy(folder.Path(), killed.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Controllers().AdvertisementController->IsAdShown = false;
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

TEST_F(LevelFinish, TheBackKeyCannotCutACelebrationShort) {
    Enter(3).FinishGame(true);
    Do("back\n wait 0.4");
    EXPECT_EQ(State("/popup"), nullptr);
    Do("until popup StarPopup");
}

TEST_F(LevelFinish, TheLastLevelAndAChallengeRaiseNothing) {
    Enter(9'999'999).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 10'000'000);
    Enter(10'000'000).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 10'000'000);

    Controllers().SessionDataController->SelectedDailyChallenge = {2026, 1, 5};
    Enter(3).FinishGame(true);
    EXPECT_EQ(Player().GetUserLevel(), 3);
    EXPECT_EQ(LastEvent("MissionCompleted")["missionID"].AsText(), "5012026");
}

TEST_F(LevelFinish, TheRatingIsAskedForBeforeTheStars) {
    GamePlaySceneController& scene = Enter(4);
    *Controllers().ConfigController->RateUsUnlockRepeatConfig = {.unlock = 10, .repeat = 5};
    scene.FinishGame(true);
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
    EXPECT_EQ(scene.Attempt().matchesMade, 3);

    RunOutOfTime();
    GiveUp();
    EXPECT_EQ(Player().GetTotalStarsAwarded(), stars);
    EXPECT_EQ(Player().GetLastLevelLostCount(), 2);
    EXPECT_EQ(Player().GetUserLevel(), 3);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(LastEvent("MissionFailed")["userScore"], stars);
}

TEST_F(LevelFinish, ContinuingOnAnEmptyTrayWins) {
    GamePlaySceneController& scene = Enter(3);
    Do("give gold 5000");
    RunOutOfTime();
    scene.PairMatchController->GetRandomPairMatchItemsWithTwinsAndRemoveFromList(18);
    Do("tap #continue-gold\n until popup StarPopup");
}

TEST_F(LevelFinish, ARestartTakesALifeAndStartsAfresh) {
    GamePlaySceneController& scene = Enter(3);
    Do("match 2");
    scene.RestartGameFromPause();
    Do("play");
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(State("/items").Size(), 36);
    Do("match 1");
    EXPECT_EQ(scene.Attempt().matchesMade, 1) << "each match is heard once";
}

TEST_F(LevelFinish, EachMissionEventCarriesItsKeysInOrder) {
    using testing::StartsWith;
    const std::string start =
        "difficultySystem propsCount lifeBalance timeGiven ufoStreak magnetBalance timerBalance hintBalance "
        "freezeBalance ";
    const std::string end = start + "magnet timer hintUsed freezeUsed timeLeft ";
    const std::string pass = "pro_star_pass pro_star_pass_count ";

    GamePlaySceneController& scene = Enter(3);
    EXPECT_THAT(KeysOf(LastEvent("MissionStarted")), StartsWith(start + "timer magnet " + pass));
    scene.UseHint();
    scene.RestartGameFromPause();
    EXPECT_THAT(KeysOf(LastEvent("MissionAbandoned")), StartsWith(end + "continue propsLeft " + pass));

    RunOutOfTime();
    EXPECT_EQ(LastEvent("MissionStep")["missionName"], "Level_3_UI_1");
    GiveUp();
    EXPECT_EQ(LastEvent("MissionStep")["missionName"], "Level_3_UI_2");
    EXPECT_THAT(KeysOf(LastEvent("MissionStep")), StartsWith(end + "propsLeft " + pass));
    EXPECT_THAT(KeysOf(LastEvent("MissionFailed")), StartsWith(end + "PropsLeft continue " + pass));

    Controllers().ConfigController->ObjectAnalyticsLevels->levels = {3};
    Enter(3).FinishGame(true);
    const json::Value completed = LastEvent("MissionCompleted");
    EXPECT_THAT(KeysOf(completed), StartsWith(end + "continue objectTags " + pass + "objectMatches"));
    EXPECT_EQ(completed["additionalData"]["hintUsed"], 1);
    EXPECT_EQ(Prefs::GetInt("hintsUsed"), 0);
}

}  // namespace tandix
