/*
 * Turns a level number, a challenge date or an event stage into a live level ready for play. A
 * Prepare method loads an asset through Instantiate, which replaces CurrentLevel, then lays the
 * configured design over it, and Generate evens out the grid before the generator reads it. That
 * order matters, because the design can change the grid size. The design for a numbered level
 * comes from the scripted list first, then from the overrides, then from the repeating cycle.
 */
#include "gameplay/level/LevelController.h"

#include <algorithm>

#include "ads/models/LevelConfig.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/notifications/ZundLocalNotificationController.h"
#include "core/session/SessionDataController.h"
#include "gameplay/generation/LevelGeneratorController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "player/snapshot/Progress.h"

namespace tandix {
namespace {

constexpr int FirstRepeatingAsset = 10;
constexpr int RepeatingAssetCount = 20;
constexpr const char* NotificationsAskedKey = "OneSignalNotificationSubscribeStatus";

/// Stands in for a remote cycle list that has no rows.
struct BuiltInCycle {
    LevelDesignDTO list;

    BuiltInCycle() {
        // Both value() calls need the asset to exist and to parse; there is no further list to
        // fall back on.
        const json::Value defaults = json::Parse(Files::ReadAsset("config_defaults.json").value()).value();
        json::ReadInto(defaults["levelDesign_cycleData_default"], list);
    }
};

bool IsUsingChurnLists() {
    return Controllers().UserController->IsUsingChurnLevelDesignData();
}

/// The design of the saga map's next stage, when that is what is being played.
const LevelConfig* GetSagaStageConfig() {
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    if (!Controllers().SessionDataController->IsEventLevel || !saga.IsEventActive()) return nullptr;
    const SagaMapEventMilestone* stage = saga.GetMilestoneForProgressLevel(saga.GetMilestoneLevel() + 1);
    return stage ? &stage->levelConfig : nullptr;
}

}  // namespace

void LevelController::PrepareLevel(int levelId) {
    if (!LoadLevel(levelId)) return;
    CurrentLevel->TutorialItemsParentTransform->SetActive(CurrentLevel->IsTutorialLevel);
    Generate(LevelType::Normal);
}

void LevelController::PrepareLevel(const DateTime& challengeDate) {
    if (LoadChallengeLevel(challengeDate)) Generate(LevelType::Challenge);
}

void LevelController::PrepareScavengerLevel() {
    if (LoadScavengerLevel()) Generate(LevelType::Scavenger);
}

void LevelController::PrepareLevelFromProgress(int levelId, const Progress& progress) {
    // Saved progress other than Scavenger is loaded by `levelId`. Generate is bypassed, since the
    // generator restores the saved state instead of making a new one.
    const bool isLoaded = progress.LevelType == LevelType::Scavenger ? LoadScavengerLevel() : LoadLevel(levelId);
    if (isLoaded) Generator->PrepareLevelFromProgress(progress);
}

void LevelController::Generate(LevelType type) {
    CleanupItemRowColumnCount(*CurrentLevel);
    Generator->PrepareLevelGeneration(*CurrentLevel, type);
}

void LevelController::StartLevel() {
    if (Prefs::GetInt(NotificationsAskedKey) != 0 || Controllers().UserController->GetUserLevel() <= 1) return;
    // The mark is set before registering, so the player is asked once whatever the outcome. At
    // user level 1 the method returns without setting it, which leaves the question for a later
    // level.
    Prefs::SetInt(NotificationsAskedKey, 1);
    ZundLocalNotificationController::Instance().RegisterForLocalNotifications();
}

void LevelController::DestroyLevel() {
    // The bonus item hangs under whatever parent CreateBonusItem was given, so removing the
    // level's node need not remove it. It has to go first, while CurrentLevel still leads to it.
    if (CurrentLevel) CurrentLevel->DestroyBonusItem();
    Generator->DespawnPairMatchItems();
    UnloadLevel();
}

// Assets

std::string LevelController::GetLevelAssetName(int levelId) {
    // Numbers below 1 use the first asset. From 10 on the remainder picks one of 10 to 29: level
    // 29 gives 19 + 10 = 29, level 30 wraps to 10, and level 47 gives 37 % 20 + 10 = 27.
    const int number = levelId < FirstRepeatingAsset
                           ? std::max(levelId, 1)
                           : (levelId - FirstRepeatingAsset) % RepeatingAssetCount + FirstRepeatingAsset;
    return "Level" + std::to_string(number);
}

std::optional<LevelData> LevelController::GetLevelForLevelId(int levelId) const {
    return LoadAsset(LevelsFolder + GetLevelAssetName(levelId));
}

std::optional<LevelData> LevelController::LoadAsset(const std::string& path) {
    // A missing file is read as empty text, so a missing and an unreadable asset both come out as
    // no level.
    return json::Read<LevelData>(Files::ReadAsset(path + ".json").value_or(""));
}

bool LevelController::LoadLevel(int levelId) {
    if (!Instantiate(GetLevelForLevelId(levelId))) return false;
    // Tutorial levels keep the design stored in their asset.
    if (!CurrentLevel->IsTutorialLevel) UseConfigLevelDesignDataForLevel(levelId, *CurrentLevel);
    return true;
}

bool LevelController::LoadChallengeLevel(const DateTime& challengeDate) {
    if (!Instantiate(LoadAsset(LevelsFolder + "DailyChallenge"))) return false;
    if (const auto* challenge = Controllers().DailyChallengeController->GetChallengeLevelData(challengeDate)) {
        CurrentLevel->RowCount = challenge->Rows;
        CurrentLevel->ColumnCount = challenge->Columns;
        CurrentLevel->LevelTime = challenge->Time;
        CurrentLevel->PairMatchTags = challenge->Tags;
    } else {
        // The level still counts as loaded and is played with the values of the asset.
        _logController.Log(ZundLogLevels::Error, "Missing Challenge data for date!");
    }
    return true;
}

bool LevelController::LoadScavengerLevel() {
    if (!Instantiate(LoadAsset(LevelsFolder + "Scavenger"))) return false;
    if (const LevelConfig* stage = GetSagaStageConfig()) CopyLevelConfigToLevelData(*CurrentLevel, *stage);
    return true;
}

void LevelController::LoadTestLevel() {
    Instantiate(LoadAsset(TestLevelsFolder + "LevelTest"), "Test Level cannot be empty!");
}

bool LevelController::Instantiate(std::optional<LevelData> asset, std::string_view missingError) {
    // Unloading comes before the check, so a missing asset leaves no level at all rather than the
    // previous one.
    UnloadLevel();
    if (!asset) {
        _logController.Log(ZundLogLevels::Error, missingError);
        return false;
    }
    CurrentLevel = GetNode().Spawn<Level>("Level", std::move(*asset));
    return true;
}

void LevelController::UnloadLevel() {
    if (CurrentLevel) CurrentLevel->DestroyNode();
    CurrentLevel = nullptr;
}

// The level design

const LevelDesignDTO& LevelController::GetScriptedLevelDataConfig() {
    const ConfigController& config = *Controllers().ConfigController;
    return IsUsingChurnLists() ? *config.LevelDesignScriptedChurnConfig : *config.LevelDesignScriptedDefaultConfig;
}

const LevelDesignDTO& LevelController::GetCycleLevelDataConfig() {
    const ConfigController& config = *Controllers().ConfigController;
    const LevelDesignDTO& active =
        IsUsingChurnLists() ? *config.LevelDesignCycleChurnConfig : *config.LevelDesignCycleDefaultConfig;
    // An empty list can't be used: its size is the divisor in GetLevelConfigForLevel.
    return active.levelConfigs.empty() ? Global<BuiltInCycle>().list : active;
}

const LevelConfig* LevelController::GetCycleLevelOverrideConfig(int levelId) {
    const auto& rows = Controllers().ConfigController->LevelDesignCycleOverridesConfig->levelConfigs;
    const auto row = std::ranges::find(rows, levelId, &LevelConfig::level);
    return row == rows.end() ? nullptr : &*row;
}

bool LevelController::IsLevelInCycleConfig(int levelId, const LevelDesignDTO& scripted) {
    return levelId > std::ssize(scripted.levelConfigs);
}

LevelConfig LevelController::GetLevelConfigForLevel(int levelId) {
    // The clamp keeps the index `levelId - 1` from going negative.
    levelId = std::max(levelId, 1);
    const LevelDesignDTO& scripted = GetScriptedLevelDataConfig();
    if (!IsLevelInCycleConfig(levelId, scripted)) return scripted.levelConfigs[levelId - 1];
    if (const LevelConfig* row = GetCycleLevelOverrideConfig(levelId)) return *row;
    const auto& cycle = GetCycleLevelDataConfig().levelConfigs;
    // The cycle starts right after the scripted rows. With 50 scripted and 20 cycle rows, level 51
    // takes index 0, level 70 index 19 and level 75 index 24 % 20 = 4. The level is above the
    // scripted count here, so the unsigned subtraction does not wrap.
    return cycle[(levelId - scripted.levelConfigs.size() - 1) % cycle.size()];
}

void LevelController::UseConfigLevelDesignDataForLevel(int levelId, LevelData& level) {
    CopyLevelConfigToLevelData(level, GetLevelConfigForLevel(levelId));
}

void LevelController::SetConfigOverrideOnCurrentLevel(int levelId) {
    // Unlike LoadLevel this also overrides a tutorial level, and it neither evens out the grid nor
    // generates the items again.
    if (CurrentLevel) UseConfigLevelDesignDataForLevel(levelId, *CurrentLevel);
}

void LevelController::CopyLevelConfigToLevelData(LevelData& level, const LevelConfig& config) {
    level.Name = config.name;
    level.RowCount = config.rows;
    level.ColumnCount = config.columns;
    level.LevelTime = config.time;
    level.ScriptedItems = config.scriptedItems;
    level.GoalItems = config.goalItems;
    level.ItemsToAvoid = config.itemsToAvoid;
    level.PairMatchTags = config.pairMatchTags;
    level.tagsPercent = config.tagsPercent;
    // A category of None leaves the one from the asset in place, while the percentages are
    // overwritten either way.
    if (config.mainCategory != PairMatchCategories::None) level.PairMatchCategory = config.mainCategory;
    level.mainCategoryPercent = config.mainCategoryPercent;
    if (config.secondaryCategory != PairMatchCategories::None) {
        level.SecondaryPairMatchCategory = config.secondaryCategory;
    }
    level.secondaryCategoryPercent = config.secondaryCategoryPercent;
    level.DupsMin = config.duplicatesMin;
    level.DupsMax = config.duplicatesMax;
}

void LevelController::CleanupItemRowColumnCount(LevelData& level) {
    // The product is odd only when both sides are: 5 by 5 becomes 6 by 5, while 5 by 4 stays.
    if (level.RowCount % 2 != 0 && level.ColumnCount % 2 != 0) level.RowCount = SaturatingAdd(level.RowCount, 1);
}

}  // namespace tandix
