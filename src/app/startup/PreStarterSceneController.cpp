/*
 * Loads the starter scene directly from OnCreate. A process-wide handle records the first
 * controller, and a later one that finds it set logs an error and does nothing else.
 */
#include "app/startup/PreStarterSceneController.h"

#include "analytics/publisher/WexaAnalytics.h"
#include "app/startup/DontDestroy.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

struct FirstPreStarter {
    Handle<PreStarterSceneController> instance;
};

}  // namespace

void PreStarterSceneController::OnCreate() {
    Handle<PreStarterSceneController>& instance = Global<FirstPreStarter>().instance;
    if (instance) return Log::Error("----> Starter Scene Already being invoke");
    instance = this;
    Scenes::Load(GameConstants::StarterScene);
    // Moves the node to the persistent root, so it outlives the scene change.
    GetNode().Add<DontDestroy>();
    Log::Warning("----> PreStarter Scene Loading");
    // An analytics exception is only logged and doesn't escape OnCreate.
    try {
        WexaAnalytics::DebugEvent("DuplicateSceneLoad");
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace tandix
