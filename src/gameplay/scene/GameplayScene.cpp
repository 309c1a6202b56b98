/*
 * Assembles a playable level under one root node. The scene controller is spawned first because
 * the stage builder, the level controllers and the interface all take a reference to it. It then
 * serves as the shared hub: steps here store pointers in it, and later steps read them back. The
 * stage comes second, since both helpers draw on its parts.
 */
#include "gameplay/scene/GameplayScene.h"

#include "gameplay/camera/GameplayUltraWideScaler.h"
#include "gameplay/generation/LevelGeneratorController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelFeedback.h"
#include "gameplay/scene/LevelRenderQuality.h"
#include "gameplay/scene/LevelUi.h"
#include "gameplay/stage/GameplayStage.h"
#include "gameplay/tutorial/TutorialController.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/flying_chest/FlyingChestController.h"
#include "level_ui/hud/GameplayUI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "ui/rate_us/RateUsUI.h"

namespace tandix {
namespace {

// The stage's pointers are copied first, so the controllers spawned below can find them through
// the scene.
void AddLevelControllers(Node& root, const GameplayStage& stage, GamePlaySceneController& scene) {
    scene.GameCamera = stage.GameCamera;
    scene.InputController = stage.InputController;
    scene.CameraFollowController = stage.CameraFollowController;
    scene.PairMatchController = stage.PairMatchController;
    scene.PreLevelPowerUpController = stage.PreLevelPowerUpController;
    scene.CrownRushUfoController = stage.CrownRushUfoController;

    scene.LevelController = &root.Spawn<LevelController>("LevelContainer");
    // The generator lives on the item container's node, not on the level controller's, so it is
    // linked by hand in both directions: the level controller points to it, and it points to the
    // scene.
    scene.LevelController->Generator = &stage.ItemContainer->Add<LevelGeneratorController>();
    scene.LevelController->Generator->Scene = &scene;

    scene.LevelRenderQuality = &root.Spawn<LevelRenderQuality>("RenderQuality", *stage.DirectionalLight);
    scene.LevelFeedback = &root.Spawn<LevelFeedback>("Feedback", stage.GameCamera->GetNode(),
                                                     *stage.PairMatchController, *stage.GameplayPoolController);
    scene.TutorialController =
        &root.Spawn<TutorialController>("Tutorial", *stage.GameCamera, stage.MatchPoint->GetNode());
}

void AddInterface(Node& root, const GameplayStage& stage, GamePlaySceneController& scene) {
    scene.EyeBreakController = &root.Spawn<EyeBreakController>("EyeBreak", scene);
    root.Spawn<FlyingChestController>("FlyingChest", scene);  // waits for a flight to be asked for
    BuildLevelUi(root, scene);
    // The panels are reached through scene.GameplayUI, which must be set by now; keep this after
    // BuildLevelUi.
    stage.UltraWideScaler->SetPanels(scene.GameplayUI->TopPanel(), scene.GameplayUI->BottomPanel());
    // One below the popup layer's value, which keeps this canvas off the layer that popups use.
    scene.RateUsUI = Canvas::Create(root, CanvasLayer::Popups - 1, "RateUs")->Add(View<RateUsUI>());
}

}  // namespace

void BuildGameplayScene(Node& root) {
    auto& scene = root.Spawn<GamePlaySceneController>("GamePlaySceneController");
    const GameplayStage stage = GameplayStage::Build(root, scene);
    AddLevelControllers(root, stage, scene);
    AddInterface(root, stage, scene);
}

}  // namespace tandix
