#pragma once

#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

struct UpdateUserDataResponseDTO;

// Keeps the backend's copy of the player record in step: sends the delta twins, has the answer merged, and backs off
// after a failure. One sync runs at a time, and only while the menu is open.
class SyncController : public Component {
public:
    // A request is on its way, or the back-off after a failure has not run out.
    bool IsSyncInProgress = false;
    /// Before this, a change of the record is saved but raises no sync.
    bool IsInitialized() const { return _isInitialized; }

    Event<> OnSyncSuccess;
    Event<> OnSyncFail;
    Event<> OnCheatDetected;  // after OnSyncFail

    // Until this is called, no reason is recorded and no sync starts.
    void Init();
    void StopSyncLoop();

    // Outside the menu, the sync waits for the menu to open. Inside it, OnSyncSuccess or OnSyncFail always follows.
    void SyncNow();
    bool IsUserFullySynced() const;
    void TriggerSyncFlag(SyncFlagEnum reason);

private:
    Task SyncLoop();
    void OnSceneLoaded(const std::string& sceneName);

    void UpdateUserData();
    void OnUpdateUserDataCompleted(const UpdateUserDataResponseDTO& answer);
    void SyncUserDataSuccess(std::vector<SyncFlagEnum> remainingReasons);
    void SyncUserDataFail();

    bool _isInitialized = false;
    bool _isMenuSceneOpen = false;
    bool _isBackingOff = false;
    bool _shouldSyncImmediateOnReturnMainMenu = false;
    float _waitTime = 1;                             // seconds of back-off after the next failure
    std::vector<SyncFlagEnum> _reasonsSinceRequest;  // what the request under way does not carry
    TaskHandle _syncLoopCoroutine;
    ZundLogController _logController{ZundLogLevels::Log, "SyncController"};
};

}  // namespace tandix
