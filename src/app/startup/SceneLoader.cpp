/*
 * Starts the publisher's core, waits a limited time for it and the ad SDK, then loads the starter
 * scene. Callbacks remove finished items from _awaitables, which the Load task checks every frame.
 * Module callbacks and Load both advance the bar through TakeProgressStep.
 */
#include "app/startup/SceneLoader.h"

#include <algorithm>

#include "analytics/publisher/WexaCore.h"
#include "app/startup/LoadingScreen.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {
namespace {

constexpr float PhaseTimeout = 3;
constexpr float IdleStepInterval = 0.3f;
constexpr float FullestBar = 0.9f;

}  // namespace

void SceneLoader::OnCreate() {
    _screen = LoadingScreen::Create(GetNode());
}

void SceneLoader::OnStart() {
    // The extra one is for the step Load takes by itself: with 4 modules the total is 5, and one
    // step fills 20%.
    _totalModules = WexaCore::ModuleCount() + 1;
    // The handlers are added before Launch, so a notice sent during it is not missed.
    WexaCore::OnInitialized().Add(this, [this] { _awaitables.erase(LoadingAwaitables::Wexa); });
    WexaCore::OnModuleInitialized().Add(this, &SceneLoader::TakeProgressStep);
    Service<AdMediation>().WhenInitialized({this, [this] { _awaitables.erase(LoadingAwaitables::Max); }});
    WexaCore::Launch();
    Run(Load());
}

Task SceneLoader::Load() {
    co_await NextFrame();
    TakeProgressStep();
    co_await Seconds(0.1f);

    for (float waited = 0; _awaitables.contains(LoadingAwaitables::Wexa) && waited < PhaseTimeout;
         waited += Time::Delta()) {
        co_await NextFrame();
    }
    // This wait has its own 3 seconds, for whatever is still pending, so both together last about
    // 6 at most. The bar moves every 0.3 seconds to show life even when no module reports.
    for (float waited = 0, barTimer = 0; !_awaitables.empty() && waited < PhaseTimeout; waited += Time::Delta()) {
        co_await NextFrame();
        barTimer += Time::Delta();
        if (barTimer < IdleStepInterval) continue;
        TakeProgressStep();
        barTimer = 0;
    }

    co_await Frames(3);
    if (!std::exchange(_sceneLoaded, true)) Scenes::Load(GameConstants::StarterScene);
    Log::Warning("----- > Loading Complete");
}

void SceneLoader::TakeProgressStep() {
    // Keeps the division below from having a zero or negative divisor.
    _totalModules = std::max(_totalModules, 1);
    // Idle steps can push the count past the total, so the fill stops at 0.9: with a total of 5,
    // the fifth step shows 90%, not 100%.
    const float fill =
        std::min(static_cast<float>(++_initializedModules) / static_cast<float>(_totalModules), FullestBar);
    // Stops the previous tween so that two don't drive the bar at once.
    _barTween.Kill();
    _barTween = _screen->LoadingBar->TweenValue(fill, 0.2f).Ease(Ease::Linear);
    _screen->LoadingText->SetText(fmt::format("{}%", RoundToInt(fill * 100)));
}

}  // namespace tandix
