/*
 * Sends the player record to the backend and has the answer merged, one request at a time.
 * SyncLoop, the return to the menu and outside callers meet in SyncNow, which sets
 * IsSyncInProgress and hands over to UpdateUserData. The answer leads to SyncUserDataSuccess,
 * which frees the flag at once, or to SyncUserDataFail, which holds it until the back-off is over.
 * The record's list of sync flags says what is left to send.
 */
#include "player/sync/SyncController.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RecordLists.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float kSyncIntervalSeconds = 300;

void LogToSupport(const std::string& line) {
    Controllers().SupportLogController->Log(line, "SyncController");
}

}  // namespace

void SyncController::Init() {
    if (std::exchange(_isInitialized, true)) return;
    Scenes::OnLoaded().Add(this, &SyncController::OnSceneLoaded);
    _syncLoopCoroutine = Run(SyncLoop());
}

void SyncController::StopSyncLoop() {
    _syncLoopCoroutine.Stop();
}

// The 300 seconds are a least distance, not a fixed beat, since each condition may add to the
// wait. They are awaited in turn and not tested again together, so SyncNow and UpdateUserData
// check the menu, the flag and the token themselves.
Task SyncController::SyncLoop() {
    while (true) {
        co_await Seconds(kSyncIntervalSeconds);
        co_await Until([] { return !Player().Token.empty(); });
        co_await Until([this] { return !IsSyncInProgress; });
        co_await Until([] { return !Player().GetSyncFlagEnumList().empty(); });
        co_await Until([this] { return _isMenuSceneOpen; });
        co_await Until([] { return Controllers().NetworkController->IsNetworkConnected(); });
        SyncNow();
    }
}

// The menu flag must be set first, because SyncNow only notes the wish for later while it is
// false.
void SyncController::OnSceneLoaded(const std::string& sceneName) {
    _isMenuSceneOpen = sceneName == GameConstants::MenuScene;
    if (_isMenuSceneOpen && _shouldSyncImmediateOnReturnMainMenu) SyncNow();
}

bool SyncController::IsUserFullySynced() const {
    return _isInitialized && !IsSyncInProgress && Player().GetSyncFlagEnumList().empty();
}

// The reason goes into two lists. With A sent and B raised in flight, the record holds A and B but
// _reasonsSinceRequest only B, which is what remains after a success. A raised again in flight
// enters the second list too, although the record already has it.
void SyncController::TriggerSyncFlag(SyncFlagEnum reason) {
    if (!_isInitialized) return;
    AppendIfAbsent(_reasonsSinceRequest, reason);
    std::vector<SyncFlagEnum> reasons = Player().GetSyncFlagEnumList();
    if (AppendIfAbsent(reasons, reason)) Player().SetSyncFlagEnumList(std::move(reasons));
}

void SyncController::SyncNow() {
    // A frame later, so that a handler which asks again does not recurse.
    if (_isBackingOff) AfterFrames(1, [this] { OnSyncFail.Raise(); });
    if (IsSyncInProgress) return;

    // Outside the menu this notes the wish for OnSceneLoaded; inside it clears an earlier one.
    _shouldSyncImmediateOnReturnMainMenu = !_isMenuSceneOpen;
    if (!_isMenuSceneOpen) return;
    IsSyncInProgress = true;
    UpdateUserData();
}

void SyncController::UpdateUserData() {
    if (Player().Token.empty()) {
        _logController.Log(ZundLogLevels::Warning, "UpdateUserData No Token!");
        return SyncUserDataFail();
    }

    // The backend must not get ahead of the disk, or the next start would send it the same deltas under another id.
    UserController::GetSyncId();
    if (!Player().SaveNow()) return SyncUserDataFail();

    LogToSupport("***** Sync Started");
    Player().LogUserData();
    Player().LogDeltaVariables();
    Controllers().NetworkController->UpdateUserDataRequest({this, &SyncController::OnUpdateUserDataCompleted});

    // Only now, because some of the getters that fill the request repair the record as they read it.
    Player().RememberSentRecord();
    _reasonsSinceRequest.clear();
}

// A failed code, an answer without user data, or a remembered record that is no longer current
// counts as a failure, and nothing is merged. When the backend had no copy, a second request
// follows with IsSyncInProgress still set and no success raised in between.
void SyncController::OnUpdateUserDataCompleted(const UpdateUserDataResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnUpdateUserDataCompleted Code -> {}", static_cast<int>(code)));
    LogToSupport(fmt::format("***** Sync Finished -> {}", ToString(code)));
    if (code == ReturnCodes::CloudStoreError && !answer.errorString.empty()) {
        LogToSupport("Cloud Store Error String -> " + answer.errorString);
    }

    if (!answer.IsOk() || !answer.userData || !Player().IsSentRecordCurrent()) {
        SyncUserDataFail();
        if (code == ReturnCodes::CheatDetected) OnCheatDetected.Raise();
        return;
    }

    // What the merge itself sets is no reason to sync again.
    std::vector<SyncFlagEnum> remainingReasons = _reasonsSinceRequest;
    Player().UpdateLocalUserDataWithServerResponse(*answer.userData, answer.goldDelta,
                                                   answer.infiniteLifeTimestampDelta, answer.powerUpsDelta);
    // A backend that had no copy took in nothing, and the twins now hold the whole record.
    if (answer.userData->serverReturnCode == ReturnCodes::MissingUserData) return UpdateUserData();
    SyncUserDataSuccess(std::move(remainingReasons));
}

// The state is settled before the event, so a handler that calls IsUserFullySynced gets the new
// answer.
void SyncController::SyncUserDataSuccess(std::vector<SyncFlagEnum> remainingReasons) {
    _waitTime = 1;
    IsSyncInProgress = false;
    Player().SetSyncFlagEnumList(std::move(remainingReasons));
    OnSyncSuccess.Raise();
}

// Successive failures wait 1, 2, 4 and 8 seconds, and so on, until a success sets the wait back to
// 1. OnSyncFail is raised at once, while the flags still block a new request. The reasons stay in
// the record, so the loop finds them again.
void SyncController::SyncUserDataFail() {
    _isBackingOff = true;
    After(_waitTime, [this] {
        _isBackingOff = false;
        IsSyncInProgress = false;
        _waitTime *= 2;
    });
    OnSyncFail.Raise();
}

}  // namespace tandix
