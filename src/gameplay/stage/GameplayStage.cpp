#include "gameplay/stage/GameplayStage.h"

#include "gameplay/boosters/PreLevelPowerUpController.h"
#include "gameplay/camera/CameraFollowController.h"
#include "gameplay/camera/GameplayUltraWideScaler.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/effects/GameplayPoolController.h"
#include "gameplay/input/InputController.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/stage/DarkBackdrop.h"
#include "gameplay/stage/Tray.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

// Brighter than a single model needs, since most of a heap lies tilted and in its own shade.
constexpr Color HeapAmbient{0.51f, 0.5f, 0.5f, 1};

/// Orthographic, so that an item is as large at the far wall as at the near one. The tray sets its size.
Camera& AddViewCamera(Node& root) {
    auto& camera = root.Spawn<Camera>("GameCamera");
    camera.orthographic = true;
    camera.nearClip = -15;  // the UFO comes down from above the camera
    camera.farClip = 40;
    camera.backdrop = Backdrop{};
    return camera;
}

/// Never draws: its bounds give the tray the shape of the screen.
Camera& AddMeasuringCamera(Node& root) {
    auto& camera = root.Spawn<Camera>("MeasuringCamera");
    camera.SetEnabled(false);
    camera.orthographic = true;
    camera.orthographicSize = 10.75f;
    camera.GetNode().SetPosition({0, 17, 0});
    return camera;
}

}  // namespace

GameplayStage GameplayStage::Build(Node& root, GamePlaySceneController& scene) {
    Camera& camera = AddViewCamera(root);
    auto& follow = camera.GetNode().Add<tandix::CameraFollowController>();
    follow.PrepareCamera();
    auto& light = root.Spawn<tandix::DirectionalLight>("Light");
    light.ambient = HeapAmbient;
    Canvas& overlay = *Canvas::Create(root, CanvasLayer::Hud + 10, "BoardEffects");
    overlay.SetBlocksInput(false);

    auto& tray = root.Spawn<Tray>("Tray", camera, light);
    auto& matchPoint = root.Spawn<tandix::MatchPoint>("MatchPoint", camera, overlay);
    auto& darkBg = root.Spawn<DarkBackdrop>("DarkBackdrop");
    auto& lightning = root.Spawn<tandix::LightningController>("Lightning");
    auto& ufo = root.Spawn<tandix::CrownRushUfoController>("CrownRush", scene, darkBg);
    // The camera looks down at a slant, so the UFO is out of sight only well above it.
    ufo.SetFlightPath(11, 46, {30, 0, 0});
    auto& preLevel = root.Spawn<tandix::PreLevelPowerUpController>("PreLevelPowerUps", scene, ufo, darkBg, overlay);
    const PairMatchController::Wiring wiring{scene,     camera,  AddMeasuringCamera(root), tray, matchPoint,
                                             lightning, preLevel};

    return {.GameCamera = &camera,
            .DirectionalLight = &light,
            .ItemContainer = &root.AddChild("Items"),
            .MatchPoint = &matchPoint,
            .InputController = &root.Spawn<tandix::InputController>("Input", camera),
            .CameraFollowController = &follow,
            .UltraWideScaler = &root.Spawn<GameplayUltraWideScaler>("UltraWideScaler", camera),
            .PairMatchController = &root.Spawn<tandix::PairMatchController>("Board", wiring),
            .LightningController = &lightning,
            .PreLevelPowerUpController = &preLevel,
            .CrownRushUfoController = &ufo,
            .GameplayPoolController = &root.Spawn<tandix::GameplayPoolController>("Effects")};
}

}  // namespace tandix
