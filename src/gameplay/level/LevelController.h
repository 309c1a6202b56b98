#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/log/ZundLogController.h"
#include "core/session/LevelType.h"
#include "gameplay/level/Level.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

class LevelGeneratorController;
struct LevelConfig;
struct LevelDesignDTO;
struct Progress;

/// Chooses the asset and the design row of the level about to be played and hands the result to the generator.
/// The live level is a child of this component's node.
class LevelController : public Component {
public:
    LevelGeneratorController* Generator = nullptr;
    /// Makes the bonus chest under the node.
    std::function<Node&(Node& parent)> BonusPrefab;
    std::string LevelsFolder = "Levels/";  // among the assets
    std::string TestLevelsFolder = "Test-Levels/";
    /// Null after a preparation whose asset was missing.
    Handle<Level> CurrentLevel;

    void PrepareLevel(int levelId);
    void PrepareLevel(const DateTime& challengeDate);
    void PrepareScavengerLevel();
    void PrepareLevelFromProgress(int levelId, const Progress& progress);
    void StartLevel();
    void StopLevel() {}
    void DestroyLevel();

    void LoadTestLevel();
    void SetConfigOverrideOnCurrentLevel(int levelId);

    /// From 10 on, twenty assets repeat.
    static std::string GetLevelAssetName(int levelId);
    /// The asset as the designer left it, or nothing when it is missing.
    std::optional<LevelData> GetLevelForLevelId(int levelId) const;
    static LevelConfig GetLevelConfigForLevel(int levelId);
    static void UseConfigLevelDesignDataForLevel(int levelId, LevelData& level);

    // The lists in force: the churn pair for a player who is expected to leave, else the default pair.
    static const LevelDesignDTO& GetScriptedLevelDataConfig();
    static const LevelDesignDTO& GetCycleLevelDataConfig();
    static const LevelConfig* GetCycleLevelOverrideConfig(int levelId);
    static bool IsLevelInCycleConfig(int levelId, const LevelDesignDTO& scripted);

    static void CopyLevelConfigToLevelData(LevelData& level, const LevelConfig& config);
    /// Adds a row to a grid with an odd number of cells.
    static void CleanupItemRowColumnCount(LevelData& level);

private:
    /// `path` among the assets, without ".json".
    static std::optional<LevelData> LoadAsset(const std::string& path);

    // Each replaces the live level, and answers whether there is one now.
    bool LoadLevel(int levelId);
    bool LoadChallengeLevel(const DateTime& challengeDate);
    bool LoadScavengerLevel();
    bool Instantiate(std::optional<LevelData> asset, std::string_view missingError = "Level cannot be empty!");

    void Generate(LevelType type);
    void UnloadLevel();

    ZundLogController _logController{ZundLogLevels::Log, "LevelController"};
};

}  // namespace tandix
