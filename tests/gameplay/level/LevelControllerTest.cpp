/*
 * Checks how a level number leads to an asset and to a config row, and how remote lists change
 * that choice. The lookups are static and read the config lists and the player's record at each
 * call, so a test can alter a list after ReachMenu and ask again. The last two tests enter a level
 * to see the row applied and a failed load undone.
 */
#include "gameplay/level/LevelController.h"

#include "ads/models/LevelConfig.h"
#include "core/config/ConfigController.h"
#include "support/LevelTest.h"

namespace tandix {

class LevelChoice : public LevelTest {
protected:
    static ConfigController& Config() { return *Controllers().ConfigController; }
    // The level number written in a row serves as its identity, so it shows which row was picked,
    // not which level was asked for.
    static int RowOf(int level) { return LevelController::GetLevelConfigForLevel(level).level; }
};

// From level 10 on, assets repeat every 20 levels and rows every 40. For level 1,000,000, 999,990
// leaves 10 when divided by 20, giving Level20, and 30 when divided by 40, giving row 40. Numbers
// below 1 count as 1.
TEST_F(LevelChoice, AssetsAndRowsRepeatWithTheirOwnPeriods) {
    ReachMenu();
    const struct {
        int level;
        const char* asset;
        int row;
    } cases[] = {{-3, "Level1", 1},   {0, "Level1", 1},    {9, "Level9", 9},    {10, "Level10", 10},
                 {29, "Level29", 29}, {30, "Level10", 30}, {50, "Level10", 10}, {1'000'000, "Level20", 40}};
    for (const auto& [level, asset, row] : cases) {
        EXPECT_EQ(LevelController::GetLevelAssetName(level), asset);
        EXPECT_EQ(RowOf(level), row) << level;
    }
}

TEST_F(LevelChoice, RemoteListsReplaceTheBuiltInOnes) {
    ReachMenu();
    // The first of two rows for one level wins. An override goes by the real level number: level
    // 55 shares cycle row 15 but keeps that row's own time.
    Config().LevelDesignCycleOverridesConfig->levelConfigs = {{.level = 15, .time = 1}, {.level = 15, .time = 2}};
    EXPECT_EQ(LevelController::GetLevelConfigForLevel(15).time, 1);
    EXPECT_EQ(LevelController::GetLevelConfigForLevel(55).time, 360);

    // With 12 scripted rows the cycle starts at level 13, whose row is the first of the cycle
    // list, 10.
    Config().LevelDesignScriptedChurnConfig->levelConfigs.resize(12);
    EXPECT_EQ(RowOf(13), 13);
    Player().SetUsingChurnLevelDesignData(true);
    EXPECT_EQ(RowOf(13), 10);

    Config().LevelDesignCycleChurnConfig->levelConfigs.clear();
    EXPECT_EQ(RowOf(14), 11) << "an empty cycle list gives way to the built-in one";
    Config().LevelDesignScriptedChurnConfig->levelConfigs.clear();
    EXPECT_EQ(RowOf(0), 10);
}

TEST_F(LevelChoice, AnEmptyRemoteScriptedListMakesEveryLevelACycleLevel) {
    // Both lists are configured before ReachMenu, unlike the direct edits in the other tests, so
    // that they pass through loading.
    Configure("levelDesign_scriptedData_default", json::Parse(R"({"levelConfigs": []})").value());
    Configure("levelDesign_cycleData_default", json::Parse(R"({"levelConfigs": []})").value());
    ReachMenu();
    EXPECT_EQ(RowOf(2), 11);
    EXPECT_EQ(Config().LevelDesignCycleDefaultConfig->levelConfigs.size(), 40u) << "an empty cycle list is refused";
}

TEST_F(LevelChoice, ARowIsLaidOverTheAssetAndItsGridMadeEven) {
    ReachMenu();
    // Index 2 is the row of level 3. Its 9 * 3 = 27 cells cannot be filled with pairs, so a row is
    // added and 30 items appear.
    Config().LevelDesignScriptedDefaultConfig->levelConfigs[2] = {.rows = 9, .columns = 3, .time = 77};
    const GamePlaySceneController& scene = Enter(3);
    const Level& level = *scene.LevelController->CurrentLevel;
    EXPECT_EQ(level.RowCount, 10);
    EXPECT_EQ(level.PairMatchCategory, PairMatchCategories::Random);
    EXPECT_EQ(level.mainCategoryPercent, 0);
    EXPECT_EQ(scene.Attempt().calculatedStartTime, 77);
    EXPECT_EQ(State("/items").Size(), 30);
}

TEST_F(LevelChoice, AMissingAssetLeadsBackToTheMenuWithTheLifeReturned) {
    GamePlaySceneController& scene = Enter(3);
    // Read after entry, so equality at the end means that the failed restart cost no life.
    const int lives = Lives();
    scene.LevelController->LevelsFolder = "nowhere/";
    scene.RestartGame();
    Do("until scene MenuScene");
    EXPECT_EQ(Lives(), lives);
}

}  // namespace tandix
