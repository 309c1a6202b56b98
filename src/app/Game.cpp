/*
 * Starts the game by filling the source tables, registering a builder for each scene and loading
 * the first one. Controllers come to life only in the starter scene, so whatever runs before it
 * must do without them.
 */
#include "app/Game.h"

#include "analytics/privacy/PrivacyPolicyUpdateController.h"
#include "app/AnalyticsSourcesOfGame.h"
#include "app/CoreSourcesOfGame.h"
#include "app/menu/MenuSceneController.h"
#include "app/startup/LogoManager.h"
#include "app/startup/PreStarterSceneController.h"
#include "app/startup/SceneLoader.h"
#include "app/startup/StarterOptimization.h"
#include "app/startup/StarterSceneController.h"
#include "core/ControllerManager.h"
#include "core/util/GameConstants.h"
#include "debug/DebugTools.h"
#include "gameplay/scene/GameplayScene.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

void BuildStarterScene(Node& root) {
    // Comes first so that the components added below find the registry in place.
    ControllerManager::CreateWithControllers();
    root.Spawn<StarterOptimization>("StarterOptimization");
    root.Add<StarterSceneController>();
}

}  // namespace

void StartGame() {
    FillAnalyticsSources();
    FillCoreSources();
    // The boot scenes are loaded by number.
    Scenes::Register("SplashScene", [](Node& root) { root.Add<LogoManager>(); });
    Scenes::Register("LoadingScene", [](Node& root) { root.Add<SceneLoader>(); });
    Scenes::Register("PreStarterScene", [](Node& root) { root.Spawn<PreStarterSceneController>("PreStarter"); });

    Scenes::Register(GameConstants::StarterScene, BuildStarterScene);
    // Has no builder and so adds nothing; ControllerManager::RestartGame passes through it while
    // the old registry is destroyed.
    Scenes::Register(GameConstants::EmptyScene, nullptr);
    Scenes::Register(GameConstants::MenuScene, [](Node& root) { root.Add<MenuSceneController>(); });
    Scenes::Register(GameConstants::GameplayScene, BuildGameplayScene);
    Scenes::Register(GameConstants::ScavengerScene, BuildGameplayScene);

    PrivacyPolicyUpdateController::InitializeReturningUserState();
    StartDebugTools();
    Scenes::Load(0);
}

}  // namespace tandix
