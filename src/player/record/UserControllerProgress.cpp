/*
 * Keeps the player's progress on the current user record: level, difficulty, scores, sessions,
 * play time, attempts and stars. Setters change the record in memory, and many then ask for a
 * save, report to analytics or raise an event. Tiers are capped by configured limits that can
 * shrink between reads, so a stored difficulty tier may be rescaled when it is read. Play time and
 * star reports are limited to the days after registration and need the old total, so they go out
 * before the record is overwritten.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/config/ConfigController.h"
#include "core/time/Calendar.h"
#include "platform/storage/Prefs.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

constexpr char kLastMaxDifficultyTierKey[] = "lastmaxDifficultyTier";
constexpr int kScorePerLevel = 10000;
constexpr int kFirstWeekDays = 7;

int MaxDifficultyTier() {
    return Config().DifficultyHelperConfig->maxDifficultyTier;
}
int MaxHelperTier() {
    return Config().DifficultyHelperConfig->maxHelperTier;
}

}  // namespace

int UserController::GetUserLevel() const {
    return _currentUser->Level;
}

// The level is held both on the record and in the player stats, and both are written here so that
// they agree. Setting the same level again still sends the analytics and asks for a save.
void UserController::SetUserLevel(int level) {
    AppendIfAbsent(_currentUser->LevelsDelta, level);
    _currentUser->Level = level;
    _currentUser->playerStats.playerLevel = level;
    WexaAnalytics::SetPlayerLevel(level);
    FirebaseAnalyticsSetUserProperty("user_level", std::to_string(level));
    Controllers().AnalyticsController->SendAdjustLevelEvent(level);
    RequestSave(SaveState::Save, SyncFlagEnum::LevelProgress);
}

void UserController::FirebaseAnalyticsSetUserProperty(const std::string& name, const std::string& value) {
    // The record may change before the registry holds its analytics controller.
    if (AnalyticsController* analytics = Controllers().AnalyticsController)
        analytics->FirebaseAnalyticsSetUserProperty(name, value);
}

// The added difficulty is an optional hook that counts as zero when unset. The sum saturates
// before it is capped, so a huge addition cannot wrap to a negative tier and slip under the
// maximum. With tier 5, 3 added and a maximum of 7, the result is 7.
int UserController::GetAdditionalDifficulty(int tier) const {
    const int added = Features.AddedDifficulty ? Features.AddedDifficulty() : 0;
    return std::min(SaturatingAdd(tier, added), MaxDifficultyTier());
}

// Not a plain read: when the configured maximum has dropped since the last call, the stored tier
// is scaled down in proportion. The last maximum seen is kept in the preferences, not on the user
// record.
int UserController::GetUserDifficultyTier() {
    const int maximum = MaxDifficultyTier();
    const int lastMaximum = Prefs::GetInt(kLastMaxDifficultyTierKey);
    int& tier = _currentUser->UserDifficultyTier;
    // A remembered maximum of zero skips the scaling, which also keeps zero out of the divisor.
    if (lastMaximum != 0 && maximum < lastMaximum) {
        // Tier 30 under an old maximum of 60 becomes 30 / 60 * 40 = 20 under a new maximum of 40.
        // The division has to be done in floats, as integer division would give 0 for any tier
        // below the old maximum.
        tier = TruncateToInt(static_cast<float>(tier) / static_cast<float>(lastMaximum) * static_cast<float>(maximum));
    }
    // Must follow the scaling. The next call then finds both maxima equal and does not shrink the
    // tier a second time.
    Prefs::SetInt(kLastMaxDifficultyTierKey, maximum);
    // Caps only the returned value; a stored tier above the maximum stays as it is when no scaling
    // took place.
    return std::min(tier, maximum);
}

void UserController::SetUserDifficultyTier(int tier) {
    // Capped first, so that the record, the highest mark and both events work with the same value.
    tier = std::min(tier, MaxDifficultyTier());
    SetCounter(&User::UserDifficultyTier, tier);
    // The highest mark only rises here, while the plain tier event goes out on every call. From a
    // mark of 4, setting 5, 3 and 5 sends one reached event and three tier events.
    if (tier > _currentUser->HighestDifficultyTierReached) {
        _currentUser->HighestDifficultyTierReached = tier;
        Controllers().AnalyticsController->SendAdjustReachedDifficultyTierEvent(tier);
    }
    Controllers().AnalyticsController->SendAdjustDifficultyTierEvent(tier);
}

int UserController::GetHelperTier() const {
    // Capped on reading as well as on writing, because the configured maximum may have dropped
    // since the tier was stored.
    return std::min(_currentUser->HelperTier, MaxHelperTier());
}

void UserController::SetHelperTier(int tier) {
    _currentUser->HelperTier = std::min(tier, MaxHelperTier());
    RequestSave(SaveState::Save, SyncFlagEnum::DifficultyTier);
}

CrownRushTiers UserController::GetCrownRushTier() const {
    return _currentUser->CrownRushTier;
}

void UserController::SetCrownRushTier(CrownRushTiers tier) {
    // The exchange stores the new tier and hands back the old one, so the change is signed: going
    // from value 3 to value 1 passes on -2.
    const CrownRushTiers previous = std::exchange(_currentUser->CrownRushTier, tier);
    TrackChange(&User::CrownRushTierDelta, SaturatingSubtract(static_cast<int>(tier), static_cast<int>(previous)));
}

int UserController::GetLastLevelLostCount() const {
    return _currentUser->LastLevelLostCount;
}

void UserController::SetLastLevelLostCount(int count) {
    SetCounter(&User::LastLevelLostCount, count);
}

int UserController::GetOpenChestTotalCount() const {
    return _currentUser->OpenChestTotalCount;
}

void UserController::SetOpenChestTotalCount(int count) {
    _currentUser->OpenChestTotalCount = count;
    RequestSave(SaveState::Save);
}

// The count is read again after the setter has run, so analytics receives the raised number.
void UserController::IncreaseOpenChestTotalCount() {
    SetOpenChestTotalCount(SaturatingAdd(GetOpenChestTotalCount(), 1));
    Controllers().AnalyticsController->SendOpenChestCount(GetOpenChestTotalCount());
}

int UserController::GetUseBoosterTotalCount() const {
    return _currentUser->UseBoosterTotalCount;
}

void UserController::SetUseBoosterTotalCount(int count) {
    _currentUser->UseBoosterTotalCount = count;
    RequestSave(SaveState::Save);
}

void UserController::IncreaseUseBoosterTotalCount() {
    SetUseBoosterTotalCount(SaturatingAdd(GetUseBoosterTotalCount(), 1));
    Controllers().AnalyticsController->SendUseBoosterTotalCount(GetUseBoosterTotalCount());
}

int UserController::GetTokensAvailable() const {
    return _currentUser->TokensAvailable;
}

void UserController::SetTokensAvailable(int tokens) {
    // Listeners get the old and the new amount and run when the record already holds the new one.
    // They are also called when the two are equal, and no save is requested here.
    const int previous = std::exchange(_currentUser->TokensAvailable, tokens);
    OnTokensAvailableUpdated.Raise(previous, tokens);
}

int UserController::GetUserHighScore() const {
    return _currentUser->HighScore;
}

void UserController::SetUserHighScore(int score) {
    SetCounter(&User::HighScore, score);
}

int UserController::GetUserCurrentScore() const {
    return _currentUser->CurrentScore;
}

void UserController::SetUserCurrentScore(int score) {
    SetCounter(&User::CurrentScore, score);
}

void UserController::ResetUserCurrentScore() {
    SetUserCurrentScore(0);
}

int UserController::GetLastScoreComparisonPercentage() const {
    return _currentUser->LastScoreComparisonPercentage;
}

void UserController::SetLastScoreComparisonPercentage(int percentage) {
    _currentUser->LastScoreComparisonPercentage = percentage;
    RequestSave(SaveState::Save);
}

int UserController::GetUserTotalScore() const {
    // Level 12 with a high score of 3400 gives 123400. The sum is done in 64 bits because a level
    // of 300000 alone gives 3000000000, more than a 32-bit int holds; Saturate then brings it back
    // into range.
    return Saturate(std::int64_t{_currentUser->Level} * kScorePerLevel + _currentUser->HighScore);
}

int UserController::GetSessionCount() const {
    return _currentUser->SessionCount;
}

void UserController::IncreaseSessionCount() {
    // Has to be tested before the count is raised, since zero is what marks the first session.
    if (_currentUser->SessionCount == 0) UpdateUserSeenUpdatedTOS();  // a new player starts out under the current terms
    SetCounter(&User::SessionCount, SaturatingAdd(_currentUser->SessionCount, 1));
    _currentUser->SessionStartTimestamp = Controllers().TimeController->GetServerLocalTimestamp();
    // Reads the count after the increase, so the first session is reported as 1.
    Controllers().AnalyticsController->SendSessionsWithinD7Event(_currentUser->SessionCount);

    // Set before the gold grant is tried, so that the grant already sees this session as counted.
    _isSessionCounted = true;
    GrantDefaultGoldWhenReady();
}

int UserController::GetSessionStartTimestamp() const {
    return _currentUser->SessionStartTimestamp;
}

void UserController::SetSessionStartTimestamp(int timestamp) {
    _currentUser->SessionStartTimestamp = timestamp;
}

int UserController::GetTotalPlayTime() const {
    return _currentUser->TotalPlayTime;
}

void UserController::SetTotalPlayTime(int seconds) {
    // Sent before the overwrite because the report carries both totals, in whole minutes: going
    // from 150 to 330 seconds reports 2 and 5.
    if (IsWithinFirstWeek()) {
        Controllers().AnalyticsController->SendTotalUsageWithinD7(_currentUser->TotalPlayTime / SecondsPerMinute,
                                                                  seconds / SecondsPerMinute);
    }
    _currentUser->TotalPlayTime = seconds;
    _currentUser->playerStats.playTime = seconds;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetSessionsAtFirstLevelAttempt() const {
    return _currentUser->SessionsAtFirstAttempt;
}

void UserController::SetSessionsAtFirstLevelAttempt() {
    _currentUser->SessionsAtFirstAttempt = _currentUser->SessionCount;
    RequestSave(SaveState::ForceSave);
}

void UserController::ResetFirstAttemptSessions() {
    _currentUser->SessionsAtFirstAttempt = 0;
    RequestSave(SaveState::Save);
}

// With a reset, returns the attempts counted so far and leaves zero behind; the total over all
// levels is not touched.
int UserController::GetLevelAttempts(bool resetAttemptCount) {
    if (!resetAttemptCount) return _currentUser->CurrentLevelAttempts;
    RequestSave(SaveState::ForceSave);
    return std::exchange(_currentUser->CurrentLevelAttempts, 0);
}

void UserController::IncrementLevelAttempts() {
    Increment(_currentUser->CurrentLevelAttempts);
    Increment(_currentUser->TotalLevelAttempts);
    RequestSave(SaveState::ForceSave);
}

int UserController::GetTotalLevelAttempts() const {
    return _currentUser->TotalLevelAttempts;
}

int UserController::GetTotalStarsAwarded() const {
    return _currentUser->TotalStarsAwarded;
}

void UserController::AddStarsAwarded(int stars) {
    // The new total is worked out first, so the report can carry it beside the old one still on
    // the record.
    const int total = SaturatingAdd(_currentUser->TotalStarsAwarded, stars);
    if (IsWithinFirstWeek())
        Controllers().AnalyticsController->SendTotalStarsAwardedWithinD7(_currentUser->TotalStarsAwarded, total);
    _currentUser->TotalStarsAwarded = total;
    RequestSave(SaveState::ForceSave);
}

bool UserController::IsWithinFirstWeek() const {
    // The bound is inclusive: with register day 100, day 107 still counts and day 108 does not.
    return SaturatingSubtract(ServerToday(), _currentUser->RegisterDay) <= kFirstWeekDays;
}

}  // namespace tandix
