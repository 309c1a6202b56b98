/*
 * Holds who the player is: the generated account, device and social ids, nickname, country,
 * profile and login days. Most methods read or write one field of the current user record, and the
 * setters that must be told to others store the value, request a save and only then raise their
 * change event. Values that come from elsewhere arrive through callbacks: the nickname is stored
 * once the server accepts it, and the country search repeats itself until it gets an answer.
 * Missing country data is read as "unknown", and the profile sticker falls back on the country
 * code.
 */
#include "player/record/UserController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/profile/CountryFlagController.h"
#include "player/record/User.h"

namespace tandix {
namespace {

// A SHA-256 digest is 64 hex digits and the first 62 are kept. That fits the 63 characters allowed
// for one label of a domain name, which is where the second key goes in the email.
constexpr std::size_t AccountKeyLength = 62;
// Written by FindCountryCode and also returned for an empty field, so a stored "unknown" and a
// missing value look alike to callers.
constexpr const char* UnknownCountry = "unknown";
constexpr float CountryRetrySeconds = 1;
constexpr const char* NicknameCheckedKey = "invalid_nickname_checked";  // its presence alone counts
// The last level that can be played: IsUserCompleteAllLevels turns true at 10,000,001, not at
// 10,000,000.
constexpr int LastLevel = 10'000'000;

// The comparison is case-sensitive, so the marker has to be stored in lower case, as
// FindCountryCode does.
bool IsKnown(const std::string& country) {
    return !country.empty() && country != UnknownCountry;
}

std::string LowerOrUnknown(const std::string& country) {
    return country.empty() ? UnknownCountry : text::ToLower(country);
}

}  // namespace

// ---- The generated account

UserController::AccountKeys UserController::GenerateAndReturnAppropriateKeys(const std::string& deviceUniqueId) {
    const auto derive = [&](std::string_view suffixSetting) {
        return crypto::Sha256Hex(deviceUniqueId + Settings::GetString(suffixSetting)).substr(0, AccountKeyLength);
    };
    return {derive("accountSuffix1"), derive("accountSuffix2"), derive("accountSuffix3")};
}

std::string UserController::CreateAndReturnUserEmailFromKeys(const std::string& key1, const std::string& key2) {
    return key1 + '@' + key2 + ".com";
}

// All three keys are needed: the first two form the email and the third the password. One empty
// key makes the account incomplete.
bool UserController::IsUserHaveEmailPassword() const {
    return !_currentUser->Key1.empty() && !_currentUser->Key2.empty() && !_currentUser->Key3.empty();
}

std::string UserController::GetUserEmail() const {
    return CreateAndReturnUserEmailFromKeys(_currentUser->Key1, _currentUser->Key2);
}

std::string UserController::GetUserPassword() const {
    return CreateAndReturnUserPasswordFromKeys(_currentUser->Key3);
}

// The three keys are stored together under one save, so that the email and the password come from
// the same set.
void UserController::SetUserEmailPassword(const std::string& key1, const std::string& key2, const std::string& key3) {
    _currentUser->Key1 = key1;
    _currentUser->Key2 = key2;
    _currentUser->Key3 = key3;
    RequestSave(SaveState::ForceSave);
}

// ---- Device and social ids

std::string UserController::GetDeviceUniqueIdFromAdvertisingIdentifier(const std::string& advertisingId) const {
    const bool isRandom = SessionDataController::IsAdIdInvalid(advertisingId);
    std::string id = isRandom ? crypto::NewGuid() : advertisingId;
    // The support log gets the masked form only, while the full id goes back to the caller.
    LogToSupport(
        fmt::format("Device Unique Id generating from {}: {}", isRandom ? "Guid" : "Ad Id", MaskDeviceUniqueId(id)));
    return id;
}

std::string UserController::MaskDeviceUniqueId(const std::string& id) {
    return SessionDataController::MaskDeviceUniqueId(id);
}

const std::string& UserController::GetDeviceUniqueId() const {
    return _currentUser->DeviceUniqueId;
}

void UserController::SetDeviceUniqueId(const std::string& id) {
    _currentUser->DeviceUniqueId = id;
    RequestSave(SaveState::Save, SyncFlagEnum::Default);
    // Comes last, so listeners find the new id already in the record. The social id setters below
    // keep the same order.
    OnDeviceUniqueIdChanged(id);
}

const std::string& UserController::GetFacebookId() const {
    return _currentUser->FacebookId;
}

void UserController::SetFacebookId(const std::string& id) {
    _currentUser->FacebookId = id;
    RequestSave(SaveState::Save, SyncFlagEnum::Default);
    OnFacebookIdChanged(id);
}

const std::string& UserController::GetGameCenterId() const {
    return _currentUser->GameCenterId;
}

void UserController::SetGameCenterId(const std::string& id) {
    _currentUser->GameCenterId = id;
    RequestSave(SaveState::Save, SyncFlagEnum::Default);
    OnGameCenterIdChanged(id);
}

const std::string& UserController::GetAppleId() const {
    return _currentUser->AppleId;
}

void UserController::SetAppleId(const std::string& id) {
    _currentUser->AppleId = id;
    RequestSave(SaveState::Save, SyncFlagEnum::Default);
    OnAppleIdChanged(id);
}

const std::string& UserController::GetGooglePlayGamesId() const {
    return _currentUser->GooglePlayGamesId;
}

void UserController::SetGooglePlayGamesId(const std::string& id) {
    _currentUser->GooglePlayGamesId = id;
    RequestSave(SaveState::Save, SyncFlagEnum::Default);
    OnGooglePlayGameIdChanged(id);
}

const std::string& UserController::GetAdId() const {
    return _currentUser->AdId;
}

void UserController::SetAdId(const std::string& id) {
    _currentUser->AdId = id;
    RequestSave(SaveState::Save);
}

// Not a plain getter: while the field is empty, each call asks the attribution service again and
// may write two fields and request saves.
const std::string& UserController::GetAdjustAdId() {
    if (_currentUser->AdjustAdId.empty()) {
        // The answer goes into AdId, not AdjustAdId. If it arrives during this call, the next line
        // copies it at once; if later, this call may return an empty text and a following call
        // makes the copy.
        Service<Attribution>().GetAdid({this, &UserController::SetAdId});
        if (!GetAdId().empty()) SetAdjustAdId(GetAdId());
    }
    return _currentUser->AdjustAdId;
}

void UserController::SetAdjustAdId(const std::string& id) {
    _currentUser->AdjustAdId = id;
    RequestSave(SaveState::Save);
}

// ---- Nickname

const std::string& UserController::GetNickname() const {
    return _currentUser->Nickname;
}

// False for an empty name and for one that still looks generated. Only the prefix and the length
// are tested, so "Player" with any five characters after it counts as generated: 6 and 5 make 11.
bool UserController::IsNicknameChanged() const {
    // A generated name is "Player" and five digits, or eight in old records.
    const std::string& name = GetNickname();
    const std::size_t length = text::Length(name);
    return !name.empty() && !(name.starts_with("Player") && (length == 11 || length == 14));
}

void UserController::SetNickname(const std::string& nickname, Callback<const NicknameInfoDTO&> onNicknameSet) {
    // The nickname is captured by value because the answer may come after the caller's string is
    // gone.
    const auto onAnswer = [this, nickname, onNicknameSet](const NicknameInfoDTO& answer) {
        // The record changes only once the server has accepted the name, so a refused name leaves
        // the old one in place.
        if (answer.IsOk()) {
            _currentUser->Nickname = nickname;
            RequestSave(SaveState::Save, SyncFlagEnum::Nickname);
            OnNicknameChanged(answer.nickname);
        }
        // Runs for success and failure alike; the caller tells them apart by the answer.
        onNicknameSet(answer);
    };
    Controllers().NetworkController->SetNicknameRequest(nickname, {this, onAnswer});
}

// Asks about a chosen name until it has passed once. When the name is generated or already passed,
// no request is sent and the callback does not run.
void UserController::IsNicknameInvalid(Callback<const ProfanityCheckInfoDTO&> onNicknameInvalid) {
    if (!IsNicknameChanged() || Prefs::HasKey(NicknameCheckedKey)) return;
    const auto onAnswer = [onNicknameInvalid](const ProfanityCheckInfoDTO& answer) {
        // The mark is set only by a successful answer that left the name as it was. A failed
        // request or a cleaned name leaves it unset, so the next call checks again.
        if (answer.IsOk() && !answer.wasCleaned) Prefs::SetInt(NicknameCheckedKey, 0);
        onNicknameInvalid(answer);
    };
    Controllers().NetworkController->ProfanityCheckRequest(GetNickname(), {this, onAnswer});
}

// ---- Country

bool UserController::IsCountryCodeSet() const {
    return IsKnown(_currentUser->CountryCode);
}

bool UserController::IsCountrySet() const {
    return IsKnown(_currentUser->Country);
}

std::string UserController::GetCountryCode() const {
    return LowerOrUnknown(_currentUser->CountryCode);
}

std::string UserController::GetCountry() const {
    return LowerOrUnknown(_currentUser->Country);
}

void UserController::SetCountryCode(const std::string& countryCode) {
    _currentUser->CountryCode = countryCode;
    RequestSave(SaveState::Save, SyncFlagEnum::Country);
    OnCountryCodeChanged(countryCode);
}

void UserController::SetCountry(const std::string& country) {
    _currentUser->Country = country;
    RequestSave(SaveState::Save, SyncFlagEnum::Country);
}

void UserController::FindCountryCode() {
    const auto onAnswer = [this](const FindCountryResponseDTO& answer) {
        if (!answer.IsSuccess()) {
            // Retries after one second with no limit on attempts. Each retry starts from the
            // request again.
            After(CountryRetrySeconds, [this] { FindCountryCode(); });
            return;
        }
        // Lower case here matches what GetCountryCode returns, and the flag lookup uses the same
        // form.
        const std::string code = text::ToLower(answer.countryCode);
        const bool hasFlag = Controllers().CountryFlagController->HasCountry(code);
        // The country goes first because SetCountryCode raises the change event, and its listeners
        // should find both fields renewed. A country without a flag makes both fields "unknown",
        // and that answer is final: no retry follows.
        SetCountry(hasFlag ? text::ToLower(answer.country) : UnknownCountry);
        SetCountryCode(hasFlag ? code : UnknownCountry);
    };
    Controllers().NetworkController->FindCountryCode({this, onAnswer});
}

// ---- Profile

bool UserController::HasPlayerSeenProfile() const {
    return _currentUser->HasUserSeenProfileAnnouncement;
}

void UserController::SetPlayerSeenProfile() {
    _currentUser->HasUserSeenProfileAnnouncement = true;
    RequestSave(SaveState::ForceSave);
}

bool UserController::HasUnseenProfileUpdates() const {
    return _currentUser->HasUnseenProfileUpdates;
}

void UserController::SetHasUnseenProfileUpdates(bool value) {
    _currentUser->HasUnseenProfileUpdates = value;
    RequestSave(SaveState::ForceSave);
}

// Without a chosen sticker the country code serves as one, and that is "unknown" while no country
// is stored. The result is a copy because the fallback is a temporary value.
std::string UserController::GetProfileSticker() const {
    return _currentUser->profileSticker.empty() ? GetCountryCode() : _currentUser->profileSticker;
}

void UserController::SetProfileSticker(const std::string& sticker) {
    // Choosing the same sticker again must not send another "equip" event or request another save.
    if (sticker == _currentUser->profileSticker) return;
    _currentUser->profileSticker = sticker;
    WexaAnalytics::SetGlobalAdditionalData(json::Value::Object({{"sticker_id", sticker}}));
    RequestSave(SaveState::Save, SyncFlagEnum::Profile);
    Controllers().AnalyticsController->SendItemActioned("equip", sticker, sticker, "sticker");
    OnProfileStickerChanged(sticker);
}

// Gives out a reference that can be changed. Edits made through it request no save; SetPlayerStats
// does.
PlayerStatsDTO& UserController::GetPlayerStats() {
    return _currentUser->playerStats;
}

void UserController::SetPlayerStats(const PlayerStatsDTO& stats) {
    _currentUser->playerStats = stats;
    RequestSave(SaveState::Save, SyncFlagEnum::Profile);
}

const std::vector<UnmintedStickersDTO>& UserController::GetUnMintedStickers() const {
    return _currentUser->unmintedStickers;
}

// Changes the record in memory and requests no save of its own.
void UserController::SetUnMintedStickers(std::vector<UnmintedStickersDTO> stickers) {
    _currentUser->unmintedStickers = std::move(stickers);
}

// ---- First start and login days

const std::string& UserController::GetFirstOpenVersion() const {
    return _currentUser->FirstOpenVersion;
}

const std::string& UserController::GetFirstOpenDate() const {
    return _currentUser->FirstOpenDate;
}

int UserController::GetFirstOpenTimestamp() const {
    return _currentUser->FirstOpenTimestamp;
}

int UserController::GetRegisterDay() const {
    return _currentUser->RegisterDay;
}

int UserController::GetLastRetentionSendDay() const {
    return _currentUser->LastRetentionSendDay;
}

void UserController::SetLastRetentionSendDay(int day) {
    _currentUser->LastRetentionSendDay = day;
    RequestSave(SaveState::Save);
}

int UserController::GetLastLoginDay() const {
    return _currentUser->LastLoginDay;
}

void UserController::SetLastLoginDay(int day) {
    _currentUser->LastLoginDay = day;
    RequestSave(SaveState::Save);
}

int UserController::GetConsecutiveLoginDays() const {
    return _currentUser->ConsecutiveLoginDays;
}

void UserController::AddConsecutiveLoginDays() {
    // Widened to 64 bits before adding, because 2147483647 + 1 would overflow an int; the sum is
    // then brought back into the int range.
    _currentUser->ConsecutiveLoginDays = ClampToInt(std::int64_t{_currentUser->ConsecutiveLoginDays} + 1);
    RequestSave(SaveState::Save);
}

bool UserController::IsUserCompleteAllLevels() const {
    return GetUserLevel() > LastLevel;
}

}  // namespace tandix
