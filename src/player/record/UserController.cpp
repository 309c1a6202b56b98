/*
 * Loads, saves, resets and deletes the player's record, which is kept in Prefs with a hash and
 * again in a mirror file. Save requests only raise a pending state; WritePendingSave does the
 * writing after the frame's update or when the app changes focus, pauses or quits. Nothing is
 * written until the load has finished. Loading tries Prefs first, then the mirror, then the older
 * enciphered form, and creates a new record if none can be read.
 */
#include "player/record/UserController.h"

#include "core/config/ConfigController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/support/SupportLogController.h"
#include "core/time/Calendar.h"
#include "core/util/CryptoHelper.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/integrity/HashStringHelper.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/Envelope.h"
#include "player/record/UserControllerInternal.h"
#include "player/sync/SyncController.h"

namespace tandix {
namespace {

constexpr char kUserKey[] = "current_user";
constexpr char kUserHashKey[] = "current_user_hash";
constexpr char kMirrorFile[] = "current_user";
constexpr char kLevelSnapshotFile[] = "current_progress";
// Applies to plain requests only. After a write at second 100, a plain request at 120 is dropped
// and one at 131 is accepted.
constexpr float kSaveIntervalSeconds = 30;

// A changed salt makes stored hashes stop matching, and loading then has to rely on the mirror.
std::string IntegrityHash(const std::string& text) {
    return HashStringHelper::GetSha256Hash(text, Settings::GetString("saveSalt"));
}

}  // namespace

// The label appears twice in each part, as in "Power Up Type: X - Power Up Amount: 3". An empty
// list gives an empty text.
std::string user_detail::DescribePowerUps(std::string_view label, const std::vector<PowerUpDTO>& powerUps) {
    std::vector<std::string> parts;
    for (const auto& [type, amount] : powerUps) {
        parts.push_back(fmt::format("{0} Type: {1} - {0} Amount: {2}", label, ToString(type), amount));
    }
    return text::Join(parts, " /// ");
}

void user_detail::ReopenMenu() {
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

// The blank record keeps the pointer valid before the load, so a non-null pointer does not mean
// that the player's data is there; IsUserDataLoaded tells that.
UserController::UserController() : _currentUser(std::make_unique<User>()) {}

UserController::~UserController() = default;

void UserController::OnCreate() {
    Application::Frame().OnAfterUpdate.Add(this, &UserController::WritePendingSave);
    // No further frame need come after these.
    Application::OnFocus().Add(this, &UserController::WritePendingSave);
    Application::OnPause().Add(this, &UserController::WritePendingSave);
    Application::OnQuit().Add(this, &UserController::WritePendingSave);
}

// The order matters: defaults are checked on the loaded record, and the callback runs before
// sign-in starts, so its receiver already finds the local data.
void UserController::InitUser(Action onInitializeUser) {
    LoadUserDataFromLocal();
    CheckDefaultVariables();
    Controllers().ConfigController->OnRemoteConfigFetched.Add(this, &UserController::GrantDefaultGoldWhenReady);
    onInitializeUser();
    StartSignIn();
}

void UserController::LoadUserDataFromLocal() {
    std::optional<User> stored = ReadStoredUser();
    if (!stored) ForgetSentRecord();
    *_currentUser = stored ? std::move(*stored) : CreateUser();
    // Set before the event, because a handler that calls SaveNow would otherwise have its write
    // skipped.
    IsUserDataLoaded = true;
    OnUserDataLoaded.Raise();
}

std::optional<User> UserController::ReadStoredUser() {
    // Checking for the file first avoids the warning that LoadCurrentUserFromLocal logs when there
    // is none, which is normal on a first start.
    const auto readMirror = [this] { return IsCurrentUserExistInLocal() ? LoadCurrentUserFromLocal() : std::nullopt; };
    if (!Prefs::HasKey(kUserKey)) {
        std::optional<User> user = readMirror();
        if (!user) _logController.Log("There is no user data in local!");
        return user;
    }

    _logController.Log("Loading user data from local!");
    const std::string text = Prefs::GetString(kUserKey);
    std::optional<User> user;
    // Text whose hash does not match is not parsed here. The mirror gets the next try, and the
    // enciphered form is considered only if no hash was ever stored.
    if (Prefs::GetString(kUserHashKey) == IntegrityHash(text)) user = json::Read<User>(text);
    if (!user) user = readMirror();
    // Versions from before the hash stored the record enciphered.
    if (!user && !Prefs::HasKey(kUserHashKey)) user = json::Read<User>(CryptoHelper::Decrypt(text).value_or(""));
    if (!user) _logController.Log("There is no user in local data!");
    return user;
}

User UserController::CreateUser() const {
    return {Application::Version(), GetUTCFirstOpenDateTime(), ServerNow()};
}

std::string UserController::GetUTCFirstOpenDateTime() const {
    return FormatDate(DateTime::FromUnix(WallClock::Now()), "%d-%m-%Y");
}

// Only marks the record for writing. A plain request inside the interval is dropped and not
// postponed, so its change waits for a later accepted request.
void UserController::SaveUserDataToLocal(bool forceSave) {
    if (forceSave) {
        _saveState = SaveState::ForceSave;
    } else if (static_cast<float>(Time::RealNow()) > _lastSaveTime + kSaveIntervalSeconds) {
        // A forced request of the same frame stands: its change (gold, lives, a purchase) must reach the disk.
        _saveState = std::max(_saveState, SaveState::Save);
    }
}

// Does not wait for the end of the frame. The forced write flushes already; the second flush
// supplies the result, which says nothing about the mirror file.
bool UserController::SaveNow() {
    SaveUserDataToLocal(true);
    WritePendingSave();
    return Prefs::Flush();
}

void UserController::RequestSave(SaveState mode, std::optional<SyncFlagEnum> reason) {
    if (mode != SaveState::None) SaveUserDataToLocal(mode == SaveState::ForceSave);
    if (reason) Controllers().SyncController->TriggerSyncFlag(*reason);
}

void UserController::WritePendingSave() {
    // Before the load, a write would replace the player's record with a blank one.
    if (_saveState == SaveState::None || !IsUserDataLoaded) return;

    // Serialized once, so the Prefs entry, its hash and the mirror all describe the same text.
    const std::string text = json::Write(*_currentUser);
    Prefs::SetString(kUserKey, text);
    Prefs::SetString(kUserHashKey, IntegrityHash(text));
    if (_saveState == SaveState::ForceSave) Prefs::Flush();
    WriteMirror(text);

    _saveState = SaveState::None;
    // Forced writes restart the interval too, so plain requests that follow one are dropped for 30
    // seconds.
    _lastSaveTime = static_cast<float>(Time::RealNow());
}

// Updates the mirror alone. The next load still prefers the Prefs entry if that one is intact.
void UserController::SaveCurrentUserToLocal(const User& user) {
    WriteMirror(json::Write(user));
}

// A failure is only logged, since the caller's pending save has already put the record in Prefs.
void UserController::WriteMirror(const std::string& text) {
    std::string error;
    if (Files::Replace(GetCurrentUserPath(), text, &error)) return;
    _logController.Log(ZundLogLevels::Warning, "Save current user local error -> " + error);
}

// An unreadable mirror is deleted, so later loads do not stumble over it again.
std::optional<User> UserController::LoadCurrentUserFromLocal() {
    if (!IsCurrentUserExistInLocal()) {
        _logController.Log(ZundLogLevels::Warning, "There is no progress data in local!");
        return std::nullopt;
    }
    std::string error;
    std::optional<User> user = ReadMirror(error);
    if (!user) {
        DeleteCurrentUserFromLocal();
        _logController.Log(ZundLogLevels::Warning, "Load progress data from local error -> " + error);
    }
    return user;
}

// Each step that fails leaves its reason in error for the caller to log. FromValue takes no error
// argument, so that case gets its own text.
std::optional<User> UserController::ReadMirror(std::string& error) const {
    const std::optional<std::string> text = Files::Read(GetCurrentUserPath(), &error);
    if (!text) return std::nullopt;
    const std::optional<json::Value> value = json::Parse(*text, &error);
    if (!value) return std::nullopt;
    std::optional<User> user = json::FromValue<User>(*value);
    if (!user) error = "the file holds no record";
    return user;
}

bool UserController::IsCurrentUserExistInLocal() const {
    return Files::Exists(GetCurrentUserPath());
}

std::string UserController::GetCurrentUserPath() const {
    return Files::DataPath(kMirrorFile);
}

void UserController::DeleteCurrentUserFromLocal() {
    std::string error;
    if (Files::Delete(GetCurrentUserPath(), &error)) return;
    _logController.Log(ZundLogLevels::Warning, "Delete current user from local error -> " + error);
}

// Assigns into the existing object instead of replacing it, so references to the record stay
// valid.
void UserController::ClearUser() {
    *_currentUser = CreateUser();
    ForgetSentRecord();
    CheckDefaultVariables();
}

// Leaves the guild first. If that call is not available or returns false, deletion starts at once;
// if it answers with anything but OK, nothing is deleted.
void UserController::DeleteUser() {
    LogToSupport("Delete User");
    const auto onLeft = [this](ReturnCodes code) {
        if (code == ReturnCodes::OK) DeleteUserData();
    };
    if (!Features.LeaveGuild || !Features.LeaveGuild(GetGuildData().guildId, {this, onLeft})) DeleteUserData();
}

// Local data goes only after the backend confirms, so a failed request leaves the player's
// progress in place.
void UserController::DeleteUserData() {
    const auto onAnswer = [this](const BaseResponseDTO& answer) {
        if (!answer.IsOk()) return Log::Error("------> Cant Delete User!");
        Prefs::DeleteAll();
        Files::Delete(Files::DataPath(kLevelSnapshotFile));
        ClearUser();
        ReopenMenu();
    };
    Controllers().NetworkController->DeleteUserDataRequest({this, onAnswer});
}

// Takes the id from GetUserId, because the record's own UserId field is unused.
void UserController::LogUserData() const {
    const User& user = *_currentUser;
    LogToSupport(fmt::format(
        "UserId: {} /// FacebookId: {} /// Nickname: {} /// Country: {} /// Gold: {} /// Level: {}\n"
        "UserDifficultyTier: {} /// RegisterDay: {} /// PurchasedTotalGoldCount: {} /// TournamentStarAmount: {} /// "
        "SkipIts: {} /// AdBlockTimeRemaining: {}",
        GetUserId(), user.FacebookId, user.Nickname, user.Country, user.Gold, user.Level, user.UserDifficultyTier,
        user.RegisterDay, user.PurchasedTotalGoldCount, user.TournamentStarAmount, user.SkipIts,
        user.AdBlockTimeRemaining));
    LogToSupport(DescribePowerUps("Power Up", user.PowerUpList));
}

void UserController::LogUserDataSimplify() const {
    LogToSupport(fmt::format("Gold: {} /// Infinite Life: {}", GetGold(), GetInfiniteLifeTimestamp()));
    LogToSupport(DescribePowerUps("Power Up", GetPowerUpList()));
}

void UserController::LogToSupport(const std::string& line) const {
    Controllers().SupportLogController->Log(line, "UserController");
}

}  // namespace tandix
