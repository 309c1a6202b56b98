/*
 * Plays inside a running level and checks what moves its clock, its stars and its look: difficulty
 * tiers, the difficulty model, pauses and freezes, combos, and the device's performance tier. Time
 * passes by the game's own waits, and SecondsLostIn compares the countdown before and after one.
 * Settings that a level reads at its start are changed first and take effect with the next Enter
 * or restart, which is why several tests restart the scene between two checks.
 */
#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigController.h"
#include "core/performance/PerformanceController.h"
#include "economy/boosters/PowerUpController.h"
#include "gameplay/level/DynamicDifficultyController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "platform/audio/Audio.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Renderer.h"
#include "player/record/DifficultyHelperDTO.h"
#include "support/LevelTest.h"

namespace tandix {

class LevelPlay : public LevelTest {
protected:
    // The countdown is in whole seconds, so a wait with a fraction can cost the next whole number:
    // 2.5 seconds come out as 3 in the pause test.
    int SecondsLostIn(float seconds) {
        const int before = FindLevel()->CurrentCountdownSeconds;
        Game().Wait(seconds);
        return before - FindLevel()->CurrentCountdownSeconds;
    }
};

TEST_F(LevelPlay, TheTutorialHasAHandAndNoClock) {
    const GamePlaySceneController& scene = Enter(1);
    EXPECT_EQ(SecondsLostIn(200), 0);
    EXPECT_TRUE(scene.TutorialController->IsTutorialShowed());
    EXPECT_FALSE(Shows("Match the pairs!"));  // the hand alone
    Do("match 2");
    EXPECT_FALSE(scene.TutorialController->IsTutorialShowed());
    // Two matches in the first level leave the combo at 1, where three merges in level 3 bring it
    // to 4.
    EXPECT_EQ(scene.ComboAmount, 1);
}

TEST_F(LevelPlay, ALevelIsHeardThroughItsMusicAndMergesWithNoStartingSound) {
    Enter(3);
    Do("match 3");
    std::vector<std::string> heard;
    for (const PlayedSound& sound : Audio::History()) heard.push_back(sound.clip);
    EXPECT_THAT(heard, testing::IsSupersetOf({Sounds::Music, Sounds::MergeSuccess}));
    EXPECT_THAT(heard, testing::Not(testing::Contains(Sounds::LevelStart))) << "the opening flash is silent";
}

TEST_F(LevelPlay, TheTiersShortenAndSlowTheClock) {
    ReachMenu();
    EXPECT_EQ(GamePlaySceneController::GetDifficultyAdjustedTime(130, 1), 110);
    EXPECT_EQ(GamePlaySceneController::GetDifficultyAdjustedTime(130, 2), 94);

    *Controllers().ConfigController->DifficultyHelperConfig = {.helperEnabled = true, .helperDilation = {100}};
    Player().SetUserDifficultyTier(2);
    Player().SetHelperTier(1);
    EXPECT_EQ(Enter(3).Attempt().calculatedStartTime, 65);
    // Tier 2 starts level 3 at 65 seconds, and a dilation of 100 halves the pace of its clock: 20
    // seconds of play take 10 off.
    EXPECT_EQ(SecondsLostIn(20), 10);
}

TEST_F(LevelPlay, TheDifficultyModelSetsTheClockOnlyWhenItMayIntervene) {
    GamePlaySceneController& scene = Enter(3);
    // A reference into the live configuration, so setting useIntervention further down reaches the
    // game without another lookup.
    RLDynamicDifficultyModelDTO& model = *Controllers().ConfigController->RLDynamicDifficultyModelConfig;
    model = {.useModel = true};
    scene.RestartGameFromPause();
    Game().WaitUntil("the model's answer", [] { return DynamicDifficultyController::GetResults() != nullptr; });
    const int advised = DynamicDifficultyController::GetResults()->result.at(0).next_level_start_timer_balance;
    // If the model advised the level's usual 90 seconds, the two checks below could not tell
    // whether its advice was used.
    ASSERT_NE(advised, 90);

    scene.RestartGameFromPause();
    EXPECT_EQ(scene.CurrentCountdownSeconds, 90);
    model.useIntervention = true;
    scene.RestartGameFromPause();
    EXPECT_EQ(scene.CurrentCountdownSeconds, advised);
}

TEST_F(LevelPlay, PauseHoldAndFreezeStopTheClock) {
    GamePlaySceneController& scene = Enter(3);
    Do("back\n until popup PauseGamePopup");
    EXPECT_EQ(SecondsLostIn(5), 0);
    Do("back\n until no popup\n wait 1");

    scene.SetCountdownOnHold(true);
    EXPECT_EQ(SecondsLostIn(5), 0);
    scene.SetCountdownOnHold(false);
    EXPECT_EQ(SecondsLostIn(2.5f), 3);

    Controllers().PowerUpController->PreparePowerUp(PowerUpTypes::FreezeTime);
    EXPECT_EQ(SecondsLostIn(5), 0);
    Controllers().PowerUpController->PreparePowerUp(PowerUpTypes::FreezeTime);
    // Two freezes make 20 seconds. The waits of 5 and 14.5 use 19.5 of them without a second lost,
    // and the clock runs again within the next wait.
    EXPECT_EQ(SecondsLostIn(14.5f), 0) << "a second freeze adds to the first";
    EXPECT_EQ(SecondsLostIn(2), 2);
    EXPECT_EQ(scene.Attempt().totalBoosterTime, 20);
}

TEST_F(LevelPlay, TheComboMultipliesStarsUntilItRunsOut) {
    GamePlaySceneController& scene = Enter(3);
    // Raises the merge event directly, which gives exact star values and timing without moving
    // items on the board.
    const auto merge = [&](int starValue) { scene.PairMatchController->OnPairItemMergeCompleted.Raise(9, starValue); };
    merge(1);
    merge(2);
    merge(0);
    // The combo multiplies first and grows after: 1 star times 1, then 2 stars times 2, makes 5.
    // The merge worth 0 adds no star but brings the combo to 4.
    EXPECT_EQ(scene.Attempt().earnedStarCount, 1 + 4);
    Game().Wait(8.3f);
    EXPECT_EQ(scene.ComboAmount, 4);
    Game().Wait(0.3f);
    EXPECT_EQ(scene.ComboAmount, 1);

    // Thirty merges without stars would take the combo past 30, yet 30 stars then bring 600: the
    // multiplier stops at 20. With the 5 from before, the screen shows 605.
    for (int i = 0; i < 30; ++i) merge(0);
    merge(30);
    EXPECT_EQ(scene.Attempt().earnedStarCount, 5 + 600);
    Game().Wait(3);
    EXPECT_TRUE(Shows("605"));
}

TEST_F(LevelPlay, TimeCannotRunOutWhileTheLastPairMerges) {
    ReachMenu();
    GamePlaySceneController& scene = Enter(3);
    while (scene.PairMatchController->GetRemainingMatchCount() > 1) {
        scene.UseHint();
        // Gives the hinted pair time to merge before the next hint.
        Game().Wait(2);
    }
    scene.UseHint();
    Game().WaitUntil("the last pair", [&] { return scene.PairMatchController->GetRemainingMatchCount() == 0; });
    // The remaining count reaches 0 before the merge is done, so the clock is emptied in that gap.
    // The level must still be won, which the rise to level 4 shows.
    scene.SetCountdownSeconds(0, true);
    Game().Wait(3);
    EXPECT_EQ(Player().GetUserLevel(), 4);
}

TEST_F(LevelPlay, RenderQualityFollowsTheDeviceTier) {
    GamePlaySceneController& scene = Enter(3);
    const std::tuple<PerformanceLevel, RenderQuality, ShadowMode> tiers[] = {
        {PerformanceLevel::VeryLow, RenderQuality::Low, ShadowMode::None},
        {PerformanceLevel::Medium, RenderQuality::Medium, ShadowMode::Hard},
        {PerformanceLevel::High, RenderQuality::High, ShadowMode::Soft},
    };
    for (const auto& [tier, quality, shadows] : tiers) {
        Controllers().PerformanceController->CurrentPerformanceLevel = tier;
        // The tier is set on the controller alone; quality and shadows are read after a restart of
        // the level, which applies them.
        scene.RestartGameFromPause();
        EXPECT_EQ(Global<Renderer>().Quality(), quality);
        EXPECT_EQ(DirectionalLight::Main()->shadows, shadows);
    }
}

}  // namespace tandix
