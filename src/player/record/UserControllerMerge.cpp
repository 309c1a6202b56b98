/*
 * Brings the backend's copy of the player into the local record. RememberSentRecord keeps a
 * snapshot of what was sent; when the answer comes, the merge compares against it so that changes
 * made in flight can survive, then the acknowledged deltas are settled and the snapshot and sync
 * id are dropped. UpdateLocalUserDataWithServerResponse does this for the current player, while
 * SwitchLocalUserDataWithServerResponse starts from a cleared record and takes over another one.
 * Both pass through FinishTakingServerCopy and may rebuild the menu at the end.
 */
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserControllerInternal.h"
#include "player/sync/ServerMerge.h"

namespace tandix {
namespace {

constexpr char kSyncIdKey[] = "sync_id";

// The record as it was sent, with the three twins about which the backend says how much it has applied. An answer
// without the booster list has taken the boosters as they were sent: the twin keeps only what came in flight.
User AsApplied(User sent, int goldDelta, int infiniteLifeTimestampDelta,
               const std::optional<std::vector<PowerUpDTO>>& powerUpsDelta) {
    sent.GoldDelta = goldDelta;
    sent.InfiniteLifeTimestampDelta = infiniteLifeTimestampDelta;
    if (powerUpsDelta) sent.PowerUpListDelta = *powerUpsDelta;
    return sent;
}

// One line for each difference that the menu cannot show without being rebuilt.
std::vector<std::string> DescribeVisibleChanges(const User& before, const User& after, bool levelChanged) {
    std::vector<std::string> lines;
    const auto compareNumber = [&](const char* name, int User::* field) {
        if (before.*field == after.*field) return;
        lines.push_back(fmt::format("{} Changed: Old -> {} - New -> {}", name, before.*field, after.*field));
    };

    // The caller decides this, because an answer without a valid level must not count as a level
    // change.
    if (levelChanged) compareNumber("Level", &User::Level);
    compareNumber("Gold", &User::Gold);
    if (before.TournamentData.tournamentBaseId != after.TournamentData.tournamentBaseId) {
        lines.emplace_back("Tournament Data Changed");
    }
    if (before.GuildData.guildId != after.GuildData.guildId) lines.emplace_back("Guild Data Changed");
    if (before.GuildTournamentData.tournamentBaseId != after.GuildTournamentData.tournamentBaseId) {
        lines.emplace_back("Guild Tournament Data Changed");
    }
    compareNumber("SkipIts", &User::SkipIts);
    compareNumber("Ad Block Time Remaining", &User::AdBlockTimeRemaining);
    return lines;
}

// Describes the deltas before they are settled: a client delta of 30 with 20 acknowledged leaves a
// final delta of 10, which is still to be sent.
std::string DescribeAcknowledgement(const char* name, int clientDelta, int serverDelta, int value) {
    return fmt::format(
        "{0} Delta Changed: Client Delta -> {1} - Server Delta -> {2} - Final Delta -> {3} - Final {0} -> {4}", name,
        clientDelta, serverDelta, SaturatingSubtract(clientDelta, serverDelta), value);
}

// The player may have set off for a level since the sync left.
bool IsMenuStillOpen() {
    const SceneLoadingController& scenes = *Controllers().SceneLoadingController;
    // During a scene change the active scene is still the old one, so the next scene is asked as
    // well. A menu that is being left for a level counts as closed.
    const std::string& destination = scenes.IsChangingScene() ? scenes.GetNextScene() : Scenes::ActiveName();
    return Scenes::ActiveName() == GameConstants::MenuScene && destination == GameConstants::MenuScene;
}

}  // namespace

// Created on first use and kept in Prefs, so repeated calls, even after a restart, give the same
// id until ForgetSentRecord removes it.
std::string UserController::GetSyncId() {
    if (!Prefs::HasKey(kSyncIdKey)) Prefs::SetString(kSyncIdKey, crypto::NewGuid());
    return Prefs::GetString(kSyncIdKey);
}

// The snapshot and the sync id belong to the same exchange and end together.
void UserController::ForgetSentRecord() {
    _sentUser.reset();
    Prefs::DeleteKey(kSyncIdKey);
}

void UserController::RememberSentRecord() {
    // A full copy, so play that goes on while the request is under way does not alter what counts
    // as sent.
    _sentUser = std::make_unique<User>(*_currentUser);
}

const User& UserController::SentUser() const {
    // The snapshot lives in memory only. Without one, for example after a restart, the current
    // record stands in, and nothing counts as changed in flight.
    return _sentUser ? *_sentUser : *_currentUser;
}

void UserController::UpdateLocalUserDataWithServerResponse(
    const UserDataServerResponseDTO& userData, int goldDelta, int infiniteLifeTimestampDelta,
    const std::optional<std::vector<PowerUpDTO>>& powerUpsDelta) {
    // There is nothing to merge in this case. The deltas are restated, the old exchange is
    // forgotten, and the method ends before any of the steps for a received copy.
    if (userData.serverReturnCode == ReturnCodes::MissingUserData) {
        LogToSupport("The server has no copy of this player; the whole record will be sent");
        twins::Restate(*_currentUser);
        ForgetSentRecord();
        return RequestSave(SaveState::ForceSave);
    }

    // Copied before the merge, which overwrites the record in place; the comparisons below need
    // the old values.
    const User before = *_currentUser;
    MergeServerCopy(*_currentUser, AsApplied(SentUser(), goldDelta, infiniteLifeTimestampDelta, powerUpsDelta),
                    userData);

    // A level below 1 in the answer means that it brought none, so a difference is not reported
    // then.
    const bool levelChanged = userData.currentLevel >= 1 && GetUserLevel() != before.Level;
    const std::vector<std::string> visibleChanges = DescribeVisibleChanges(before, *_currentUser, levelChanged);
    for (const std::string& line : visibleChanges) {
        _logController.Log(ZundLogLevels::Warning, line);
        LogToSupport(line);
    }

    Controllers().EventSystemController->SendEvent(SkipItsUpdatedEvent{});
    Controllers().EventSystemController->SendEvent(AdBlockTimeUpdatedEvent{});
    FinishTakingServerCopy(userData, "Update");
    if (levelChanged) SetCurrentReachLevelQuest();
    // Must come after the merge, since it drops the snapshot that the merge compares against.
    ResetOrUpdateAllDeltaVariables(goldDelta, infiniteLifeTimestampDelta, powerUpsDelta);
    // Last, so the rebuilt menu shows the merged record with its deltas settled.
    if (!visibleChanges.empty() && IsMenuStillOpen()) ReopenMenu();
}

void UserController::ResetOrUpdateAllDeltaVariables(int goldDelta, int infiniteLifeTimestampDelta,
                                                    const std::optional<std::vector<PowerUpDTO>>& powerUpsDelta) {
    // Logged before Acknowledge, because the line works out the final delta from the client delta
    // as it still stands.
    const std::string goldLine = DescribeAcknowledgement("Gold", GetGoldDelta(), goldDelta, GetGold());
    _logController.Log(ZundLogLevels::Warning, goldLine);
    LogToSupport(goldLine);
    LogToSupport(DescribeAcknowledgement("Infinite Life", GetInfiniteLifeTimestampDelta(), infiniteLifeTimestampDelta,
                                         GetInfiniteLifeTimestamp()));

    // Has to read the snapshot before ForgetSentRecord clears it; afterwards SentUser would return
    // the current record.
    twins::Acknowledge(*_currentUser, AsApplied(SentUser(), goldDelta, infiniteLifeTimestampDelta, powerUpsDelta));
    ForgetSentRecord();
    SaveNow();  // no flush may store the end of the sync id without the end of its deltas
}

void UserController::SwitchLocalUserDataWithServerResponse(const UserDataServerResponseDTO& userData) {
    ClearUser();
    User& user = *_currentUser;
    // The cleared record is copied as the sent one, so the merge finds no local changes to
    // protect.
    MergeServerCopy(user, User(user), userData);
    user.StreakEventProgress = userData.streakEventProgress;
    user.ItemCollectEventProgress = userData.itemCollectEventProgress;
    user.SagaMapEventProgress = userData.sagaMapEventProgress;
    user.CycleEventProgress = userData.cycleEventProgress;
    // Fills an empty device id, so it must run before the keys are derived from that id.
    FinishTakingServerCopy(userData, "Switch");

    const auto [key1, key2, key3] = GenerateAndReturnAppropriateKeys(user.DeviceUniqueId);
    SetUserEmailPassword(key1, key2, key3);
    SetCurrentReachLevelQuest();
    // The deltas described the previous record; nothing of them may be sent for the new one.
    ResetAllDeltaVariables();
    ReopenMenu();
}

// Shared last steps of an update and a switch; the operation text only labels the log line.
void UserController::FinishTakingServerCopy(const UserDataServerResponseDTO& userData, std::string_view operation) {
    std::string& deviceId = _currentUser->DeviceUniqueId;
    // An id from the merge is kept. An empty one is filled directly in the record, without the
    // event and save request of SetDeviceUniqueId.
    if (deviceId.empty()) {
        deviceId =
            GetDeviceUniqueIdFromAdvertisingIdentifier(Controllers().SessionDataController->AdvertisingIdentifier);
    }
    // The hook is optional, so it is tested before the call.
    if (Features.TookServerCopy) Features.TookServerCopy(userData);
    SetTokensAvailable(userData.tokensAvailable);
    LogToSupport(
        fmt::format("Device Unique Id After {} User Data From Server: {}", operation, MaskDeviceUniqueId(deviceId)));
}

}  // namespace tandix
