/*
 * Sets up the controller registry: OnCreate claims the single instance, builds the controllers,
 * applies device settings and only then starts the configuration. The settings step also seeds the
 * random numbers and lowers the render scale on wide screens. RestartGame tears the registry down
 * again by way of the empty scene.
 */
#include "core/ControllerManager.h"

#include "analytics/publisher/WexaAnalytics.h"
#include "core/config/ConfigController.h"
#include "core/log/ZundLogController.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/WallClock.h"

namespace tandix {
namespace {

constexpr int TargetFrameRate = 60;
constexpr int NarrowestScaledScreen = 1000;  // pixels
constexpr float ReducedRenderScale = 0.75f;

}  // namespace

void ControllerManager::OnCreate() {
    if (!BecomeInstance()) {
        Log::Error("ControllerManager already exist!!");
        InvokeTwice();
    }
    ZundLogController::SetLoggingEnabled(false);
    ConstructPlainControllers();
    ApplyAppropriateGameSettings();
    // Dereferences ConfigController, so it has to stay below the construction step.
    ConfigController->Init();
}

void ControllerManager::ApplyAppropriateGameSettings() {
    Application::SetRunInBackground(false);
    Application::SetTargetFrameRate(TargetFrameRate);
    Application::SetKeepScreenOn(true);
    // The remainder keeps the seed within 0 to 999, which fits an int whatever the clock says:
    // 5432 ms gives 432.
    Random::Seed(static_cast<int>(WallClock::NowMilliseconds() % 1000));
    ReArrangeGameResolution();
}

void ControllerManager::ReArrangeGameResolution() {
    const double width = Screen::Width();
    const double height = Screen::Height();
    Log::Info("Original Resolution width: {}, height {}", width, height);
    // The limit itself is scaled: 999 wide stays as it is, while 1080 x 2400 is drawn at 810 x
    // 1800.
    if (width < NarrowestScaledScreen) return;
    Log::Info("New Resolution width: {}, height {}", width * ReducedRenderScale, height * ReducedRenderScale);
    Screen::SetRenderScale(ReducedRenderScale);
}

void ControllerManager::InvokeTwice() {
    // A report that cannot be sent must not stop the start-up.
    try {
        WexaAnalytics::DebugEvent("controllermanager_invoketwice");
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void ControllerManager::RestartGame() {
    // The open scene stands on the controllers, so it has to go first.
    Scenes::Load(GameConstants::EmptyScene);
    Scenes::OnLoaded().Add(this, [this] {
        // The old registry must be gone before the starter scene loads, because that scene's
        // builder creates a new one and there can be just one instance.
        DestroyNode();
        Scenes::Load(GameConstants::StarterScene);
    });
}

}  // namespace tandix
