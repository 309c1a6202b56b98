/*
 * Keeps the guild side of the player's record: membership, applications, help counters, star
 * chest, guild tournament and referral gifts. Record setters change the value in memory first and
 * then hand it to RequestSave or SetCounter; the methods that add to a number read through the
 * getter, saturate and write through the setter, so they save the same way. Two values live in
 * Prefs instead of the record: the mark that ends the guild name check, and the referrer id. The
 * name check is a chain of two network requests, first for the guild and then for its name, with
 * the caller's callback held in a member in between.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/util/BoolText.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// Its presence alone counts: the stored value is 0, and IsGuildNameInvalid asks only whether the
// key exists.
constexpr char kGuildNameCheckedKey[] = "invalid_guildname_checked";
constexpr char kReferrerKey[] = "referrerId";
// Upper bound of both help counters. The Increase methods apply it; the plain setters store
// whatever they are given.
constexpr int kMaxHelpsPerWindow = 15;

}  // namespace

const GuildDataDTO& UserController::GetGuildData() const {
    return _currentUser->GuildData;
}

void UserController::SetGuildData(const GuildDataDTO& data) {
    _currentUser->GuildData = data;
    // An empty guildId stands for no guild: the event then carries "none" instead of an empty
    // guild_id. IsJoinedAnyGuild is a separate field and does not follow from this one.
    const bool inTeam = !data.guildId.empty();
    WexaAnalytics::SetGlobalAdditionalData(json::Value::Object({{"in_team", BoolText(inTeam)}}));
    Controllers().AnalyticsController->SendCSEvent(EventToken(AttributionEvents::GuildData),
                                                   {{"guild_id", inTeam ? data.guildId : "none"}});
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsJoinedAnyGuild() const {
    return _currentUser->IsJoinedAnyGuild;
}

void UserController::SetIsJoinedAnyGuild(bool value) {
    _currentUser->IsJoinedAnyGuild = value;
    RequestSave(SaveState::Save);
}

const std::vector<std::string>& UserController::GetAppliedGuilds() const {
    return _currentUser->AppliedGuilds;
}

// Replaces the whole list as given. Duplicates are not filtered here, unlike in
// AddGuildToAppliedGuilds.
void UserController::SetAppliedGuilds(std::vector<std::string> guildIds) {
    _currentUser->AppliedGuilds = std::move(guildIds);
    RequestSave(SaveState::ForceSave);
}

void UserController::AddGuildToAppliedGuilds(const std::string& guildId) {
    // AppendIfAbsent reports whether the list grew, so an id that is already listed costs no save.
    if (AppendIfAbsent(_currentUser->AppliedGuilds, guildId)) RequestSave(SaveState::ForceSave);
}

void UserController::RemoveGuildFromAppliedGuilds(const std::string& guildId) {
    std::vector<std::string>& guildIds = _currentUser->AppliedGuilds;
    const auto applied = std::ranges::find(guildIds, guildId);
    // An unknown id leaves without a save, and erasing the end iterator would be undefined
    // behaviour.
    if (applied == guildIds.end()) return;
    guildIds.erase(applied);
    RequestSave(SaveState::ForceSave);
}

void UserController::ResetAppliedGuilds() {
    SetAppliedGuilds({});
}

// Starts the check and returns at once. The callback may not run at all: nothing is asked without
// a guild or once the mark is set, and the chain ends early if the guild request fails or another
// member leads the guild.
void UserController::IsGuildNameInvalid(
    Callback<const ProfanityCheckInfoDTO&, const GuildInfoDTO&> onGuildNameInvalid) {
    const std::string& guildId = GetGuildData().guildId;
    if (guildId.empty() || Prefs::HasKey(kGuildNameCheckedKey)) return;
    // Held in a member because the answer comes two requests later. A second call before then
    // replaces the callback of the first.
    _onGuildNameInvalid = std::move(onGuildNameInvalid);
    Controllers().NetworkController->GetGuildRequest(guildId, {this, &UserController::CheckNameOfLedGuild});
}

void UserController::CheckNameOfLedGuild(const GuildInfoDTO& guild) {
    // A failed request leaves the mark unset, so a later call asks again.
    if (!guild.IsOk()) return;
    // For a player who does not lead the guild the question is settled: the mark is set, and later
    // calls stop before any request.
    if (guild.guild.leaderMemberId != GetUserId()) return Prefs::SetInt(kGuildNameCheckedKey, 0);

    // The guild is captured by value because the parameter is a reference that need not outlive
    // this call, while the name check is answered later.
    const auto onChecked = [this, guild](const ProfanityCheckInfoDTO& check) { OnGuildNameInvalid(check, guild); };
    Controllers().NetworkController->ProfanityCheckRequest(guild.guild.guildName, {this, onChecked});
}

// Hands every answer on unchanged, whatever its result, so the receiver has to inspect the check
// itself.
void UserController::OnGuildNameInvalid(const ProfanityCheckInfoDTO& check, const GuildInfoDTO& guild) {
    _onGuildNameInvalid(check, guild);
}

bool UserController::GetIsWaitingHelp() const {
    return _currentUser->IsWaitingHelp;
}

void UserController::SetIsWaitingHelp(bool value) {
    _currentUser->IsWaitingHelp = value;
    RequestSave(SaveState::Save, SyncFlagEnum::WaitingHelp);
}

int UserController::GetWaitingGoldHelpCount() const {
    return _currentUser->WaitingGoldHelpCount;
}

void UserController::SetWaitingGoldHelpCount(int count) {
    _currentUser->WaitingGoldHelpCount = count;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetGuildHelpNextRequestTimestamp() const {
    return _currentUser->GuildHelpNextRequestTimestamp;
}

void UserController::SetGuildHelpNextRequestTimestamp(int timestamp) {
    SetCounter(&User::GuildHelpNextRequestTimestamp, timestamp);
}

int UserController::GetGuildSendHelpNextResetTimestamp() const {
    return _currentUser->GuildSendHelpNextResetTimestamp;
}

void UserController::SetGuildSendHelpNextResetTimestamp(int timestamp) {
    SetCounter(&User::GuildSendHelpNextResetTimestamp, timestamp);
}

int UserController::GetGuildSendHelpCount() const {
    return _currentUser->GuildSendHelpCount;
}

void UserController::SetGuildSendHelpCount(int count) {
    SetCounter(&User::GuildSendHelpCount, count);
}

// Saturates first and caps second, so a huge amount cannot wrap round to a negative count. With 12
// helps sent, adding 5 gives 17 and stores 15.
void UserController::IncreaseGuildSendHelpCount(int amount) {
    SetGuildSendHelpCount(std::min(SaturatingAdd(GetGuildSendHelpCount(), amount), kMaxHelpsPerWindow));
}

int UserController::GetGuildClaimBattlePassHelpNextResetTimestamp() const {
    return _currentUser->GuildClaimBattlePassHelpNextResetTimestamp;
}

void UserController::SetGuildClaimBattlePassHelpNextResetTimestamp(int timestamp) {
    _currentUser->GuildClaimBattlePassHelpNextResetTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetGuildClaimBattlePassHelpCount() const {
    return _currentUser->GuildClaimBattlePassHelpCount;
}

void UserController::SetGuildClaimBattlePassHelpCount(int count) {
    _currentUser->GuildClaimBattlePassHelpCount = count;
    RequestSave(SaveState::Save);
}

// Same cap as for sent helps, but on its own counter: 14 and 3 give 17, and 15 is stored.
void UserController::IncreaseGuildClaimBattlePassHelpCount(int amount) {
    SetGuildClaimBattlePassHelpCount(
        std::min(SaturatingAdd(GetGuildClaimBattlePassHelpCount(), amount), kMaxHelpsPerWindow));
}

const std::string& UserController::GetLastClaimedGuildStarChestId() const {
    return _currentUser->LastClaimedGuildStarChestId;
}

void UserController::SetLastClaimedGuildStarChestId(const std::string& id) {
    _currentUser->LastClaimedGuildStarChestId = id;
    RequestSave(SaveState::Save);
}

int UserController::GetGuildChestStarAmountDelta() const {
    return _currentUser->GuildChestStarAmountDelta;
}

void UserController::SetGuildChestStarAmountDelta(int stars) {
    _currentUser->GuildChestStarAmountDelta = stars;
    RequestSave(SaveState::Save);
}

// Adds to what has gathered so far; a negative amount lowers it, since there is no floor at zero.
void UserController::AddGuildChestStarAmountDelta(int stars) {
    SetGuildChestStarAmountDelta(SaturatingAdd(GetGuildChestStarAmountDelta(), stars));
}

int UserController::GetGuildStarChestEndTimestamp() const {
    return _currentUser->GuildStarChestEndTimestamp;
}

void UserController::SetGuildStarChestEndTimestamp(int timestamp) {
    _currentUser->GuildStarChestEndTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
    // Raised after the field is written, so a listener that calls the getter sees the new time. It
    // is raised even when the time is the same as before.
    OnGuildStarChestEndTimestampUpdated.Raise(timestamp);
}

const GuildTournamentDataDTO& UserController::GetGuildTournamentData() const {
    return _currentUser->GuildTournamentData;
}

void UserController::SetGuildTournamentData(const GuildTournamentDataDTO& data) {
    _currentUser->GuildTournamentData = data;
    RequestSave(SaveState::ForceSave);
}

const std::string& UserController::GetLastJoinedGuildTournamentId() const {
    return _currentUser->LastJoinedGuildTournamentId;
}

void UserController::SetLastJoinedGuildTournamentId(const std::string& id) {
    _currentUser->LastJoinedGuildTournamentId = id;
    RequestSave(SaveState::Save);
}

int UserController::GetGuildTournamentStarAmountDelta() const {
    return _currentUser->GuildTournamentStarAmountDelta;
}

void UserController::SetGuildTournamentStarAmountDelta(int stars) {
    _currentUser->GuildTournamentStarAmountDelta = stars;
    RequestSave(SaveState::Save);
}

// Counted apart from the guild chest stars: the two deltas have separate fields, and adding to one
// leaves the other alone.
void UserController::AddGuildTournamentStarAmountDelta(int stars) {
    SetGuildTournamentStarAmountDelta(SaturatingAdd(GetGuildTournamentStarAmountDelta(), stars));
}

int UserController::GetGuildTournamentEndTimestamp() const {
    return _currentUser->GuildTournamentEndTimestamp;
}

void UserController::SetGuildTournamentEndTimestamp(int timestamp) {
    _currentUser->GuildTournamentEndTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
    // As with the star chest, listeners are told after the record holds the new time.
    OnGuildTournamentEndTimestampUpdated.Raise(timestamp);
}

const std::vector<ReferralGiftDTO>& UserController::GetReferralGifts() const {
    return _currentUser->ReferralGifts;
}

void UserController::SetReferralGifts(std::vector<ReferralGiftDTO> gifts) {
    _currentUser->ReferralGifts = std::move(gifts);
    RequestSave(SaveState::ForceSave);
}

// Read from Prefs and not from the user record, which is why the setter below requests no record
// save.
std::string UserController::GetReferrerUserId() const {
    return Prefs::GetString(kReferrerKey);
}

void UserController::SetReferrerUserId(const std::string& id) {
    // An empty id means no referrer, and the key is removed instead of storing an empty text.
    if (id.empty()) {
        Prefs::DeleteKey(kReferrerKey);
    } else {
        Prefs::SetString(kReferrerKey, id);
    }
    // Runs for both branches, so listeners must expect an empty id when the referrer is removed.
    OnReferrerUserIdChanged.Raise(id);
}

}  // namespace tandix
