#include "player/sync/SyncGate.h"

#include <memory>

#include "core/ControllerManager.h"
#include "player/sync/SyncController.h"

namespace tandix {

void WhenFullySynced(Action onSynced, Action onFailed) {
    SyncController& sync = *Controllers().SyncController;
    if (sync.IsUserFullySynced()) return onSynced();

    // Whichever outcome comes first ends the wait for both.
    struct Wait {
        Action onSynced, onFailed;
        Subscription success = Subscription::None, failure = Subscription::None;
        bool isOver = false;
    };
    const auto wait = std::make_shared<Wait>(Wait{std::move(onSynced), std::move(onFailed)});
    const auto finish = [wait](bool synced) {
        if (std::exchange(wait->isOver, true)) return;
        SyncController& controller = *Controllers().SyncController;
        controller.OnSyncSuccess.Remove(wait->success);
        controller.OnSyncFail.Remove(wait->failure);
        (synced ? wait->onSynced : wait->onFailed)();
    };
    wait->success = sync.OnSyncSuccess.Add({Unowned, [finish] { finish(true); }});
    wait->failure = sync.OnSyncFail.Add({Unowned, [finish] { finish(false); }});
    // During a back-off the sync controller answers with a failure a frame later, so the wait always ends.
    sync.SyncNow();
}

}  // namespace tandix
