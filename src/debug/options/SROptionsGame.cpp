// The options that act on a running level, the overlays and the device's performance.

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/performance/PerformanceController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/util/GameConstants.h"
#include "debug/options/SROptions.h"
#include "debug/overlays/OverlayTemplates.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The first active one in the open scene, as the level's options find their objects.
template <class T>
T* FindInScene() {
    // Objects that are inactive or disabled are passed over, and the first remaining one in search
    // order wins. The result is null when there is none, for instance outside a level, so callers
    // must test it.
    for (T* found : Scenes::Root().FindAllInChildren<T>()) {
        if (found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

}  // namespace

void SROptions::RestartLevel() {
    UserController& user = *Controllers().UserController;
    // The level is set one back before the scene opens, but not below 1: level 8 becomes 7, and
    // level 1 stays 1.
    user.SetUserLevel(std::max(user.GetUserLevel() - 1, 1));
    Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, false);
}

void SROptions::Decrease60Seconds() {
    // Outside a running level no scene controller is found and the press does nothing.
    if (auto* scene = FindInScene<GamePlaySceneController>()) scene->DecreaseCountdownSeconds(60, false);
}

void SROptions::Decrease180Seconds() {
    if (auto* scene = FindInScene<GamePlaySceneController>()) scene->DecreaseCountdownSeconds(180, false);
}

void SROptions::FinishLevel() {
    auto* scene = FindInScene<GamePlaySceneController>();
    if (!scene) return;
    // While a seasonal event runs, the matches still left on the board are credited to it. This
    // has to happen before FinishGame, while the count still describes the unfinished level.
    if (Controllers().SeasonalEventController->IsEventActive() && scene->PairMatchController) {
        scene->AddEventMatches(scene->PairMatchController->GetRemainingMatchCount());
    }
    scene->FinishGame(true);
}

void SROptions::UseLightning() {
    auto* lightning = FindInScene<LightningController>();
    // Returning the call's void result logs the error and leaves in one statement, so the pointer
    // is not used below.
    if (!lightning) return Log::Error("LightningController is NULL! Please be sure you are in game screen!");
    lightning->UseLightning(1);
}

void SROptions::UseClockPairEffect() {
    auto* match = FindInScene<PairMatchController>();
    ConfigController* config = Controllers().ConfigController;
    // Both objects are needed, the match to act on and the config for the number of seconds. The
    // message names the missing one by printing "null" in its place.
    if (!match || !config) {
        return Log::Error(
            "At least one of these is NULL! PairMatchController: {}, ConfigController: {}. Please be "
            "sure you are in game screen!",
            match ? "PairMatchController" : "null", config ? "ConfigController" : "null");
    }
    match->UseClock(config->ExtraTimeOnClockMatchInSeconds);
}

void SROptions::InitResourceViewer() {
    OverlayTemplates::ToggleResourceViewer();
}

void SROptions::InitFPSDisplay() {
    // The handle tells whether the overlay is up. Clearing it after the destroy makes the next
    // press create a new one.
    if (Node* shown = fpsDisplay.Get()) {
        shown->Destroy();
        fpsDisplay = {};
        return;
    }
    fpsDisplay = OverlayTemplates::Instantiate("FPSDisplay");
}

void SROptions::InitMemoryDisplay() {
    // This overlay has its own handle, so it switches on and off independently of the FPS display.
    if (Node* shown = memDisplay.Get()) {
        shown->Destroy();
        memDisplay = {};
        return;
    }
    memDisplay = OverlayTemplates::Instantiate("MemoryUsage");
}

void SROptions::PerformanceDisplay() {
    Controllers().PerformanceController->DisplayPerformance();
}

}  // namespace tandix
