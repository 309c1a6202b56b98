/*
 * Keeps the current user's advertising state: ad removal flags, limits and show counts for
 * rewarded videos and interstitials, ad break tutorial and opt-in counts, advertising ids and A/B
 * statuses. Most methods are thin accessors over _currentUser, so the record has to be loaded
 * before they are called. Setters differ in what follows the write: some request a save, some go
 * through SetCounter, and a few only change the field. The Increase and Decrease methods go
 * through their setters and so share those effects. GetChestRVLimit stands apart, since it works
 * from Prefs and configuration and may write while answering.
 */
#include "analytics/AnalyticsController.h"
#include "core/config/ConfigController.h"
#include "core/time/Calendar.h"
#include "platform/storage/Prefs.h"
#include "player/record/ChestRVLimitDTO.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// GetChestRVLimit both clears and reads the count through this one key, so the two uses have to
// stay on the same entry.
constexpr char kChestWatchCountKey[] = "ChestRVWatchCount";

}  // namespace

bool UserController::IsAdsRemoved() const {
    return _currentUser->IsAdsRemoved;
}

void UserController::SetAdsRemoved(bool removed) {
    _currentUser->IsAdsRemoved = removed;
    // Requests ForceSave, while the show counters below settle for Save.
    RequestSave(SaveState::ForceSave);
}

bool UserController::IsAdsRemovedSubscription() const {
    return _currentUser->IsAdsRemovedSubscription;
}

void UserController::SetAdsRemovedSubscription(bool removed) {
    _currentUser->IsAdsRemovedSubscription = removed;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetLastLevelGadsmeAdWasShown() const {
    return _currentUser->LastGadsmeAdShownLevel;
}

// Writes the field without requesting a save, so the new level waits for whichever save comes
// next. The matched-item setter below does the same.
void UserController::SetLastLevelGadsmeAdWasShown(int level) {
    _currentUser->LastGadsmeAdShownLevel = level;
}

int UserController::GetLastLevelGadsmeItemWasMatched() const {
    return _currentUser->LastGadsmeItemMatchedLevel;
}

void UserController::SetLastLevelGadsmeItemWasMatched(int level) {
    _currentUser->LastGadsmeItemMatchedLevel = level;
}

int UserController::GetRewardedVideoRemainingLimitCheckDay() const {
    return _currentUser->RewardedVideoRemainingLimitCheckDay;
}

void UserController::SetRewardedVideoRemainingLimitCheckDay(int day) {
    SetCounter(&User::RewardedVideoRemainingLimitCheckDay, day);
}

int UserController::GetRewardedVideoRemainingLimit() const {
    return _currentUser->RewardedVideoRemainingLimit;
}

void UserController::SetRewardedVideoRemainingLimit(int limit) {
    // SetCounter runs before Raise because it is the argument, so a listener that reads the limit
    // back gets the new one. What listeners receive is the result of SetCounter, not the limit
    // itself.
    OnRewardedVideoRemainingLimitChanged.Raise(SetCounter(&User::RewardedVideoRemainingLimit, limit));
}

void UserController::DecreaseRewardedVideoRemainingLimit(int amount) {
    // The floor of zero keeps a large amount from leaving a negative limit: with 2 left and an
    // amount of 5, the difference of -3 becomes 0. Going through the setter means that listeners
    // are told here too.
    SetRewardedVideoRemainingLimit(std::max(SaturatingSubtract(GetRewardedVideoRemainingLimit(), amount), 0));
}

int UserController::GetRewardedReviveLastWatchDay() const {
    // The day is held in the field named RewardedReviveLastWatchData, which the setter below
    // writes as well.
    return _currentUser->RewardedReviveLastWatchData;
}

void UserController::SetRewardedReviveLastWatchDay(int day) {
    SetCounter(&User::RewardedReviveLastWatchData, day);
}

// Returns how many rewarded videos may still be watched for one chest, the smaller of the
// per-chest limit and what is left of the daily limit. It is not const and can reset the stored
// watch count, so calling it is not a pure read.
int UserController::GetChestRVLimit() {
    // The window is measured from the stored watch time, not from midnight: the count is cleared
    // once a full SecondsPerDay has passed. This has to come before the calculation below, which
    // would otherwise subtract an outdated count.
    if (SaturatingSubtract(ServerNow(), Prefs::GetInt("ChestRVLastWatchDate")) >= SecondsPerDay)
        Prefs::SetInt(kChestWatchCountKey, 0);

    // With a per-chest limit of 3, a daily limit of 10 and 8 videos watched, 2 remain for the day
    // and the result is 2. With 12 watched the difference is -2, which the inner max turns into 0.
    // The count is read from Prefs when the lambda runs, so it sees the reset above.
    const auto remaining = [](int perChestLimit, int dailyLimit) {
        return std::min(perChestLimit, std::max(SaturatingSubtract(dailyLimit, Prefs::GetInt(kChestWatchCountKey)), 0));
    };
    const ChestRVLimitDTO& limits = *Config().ChestRVLimitConfig;
    // The segment only selects which pair of limits applies; the watch count is shared, so a
    // player who changes segment keeps the videos already counted.
    switch (GetSpenderSegment()) {
        case SpenderSegment::NonSpender: return remaining(limits.freePerChestLimit, limits.freeDailyLimit);
        case SpenderSegment::AdFree: return remaining(limits.adFreePerChestLimit, limits.adFreeDailyLimit);
        case SpenderSegment::Spender: return remaining(limits.spenderPerChestLimit, limits.spenderDailyLimit);
    }
    // Reached only for a segment value without a case above, which then gets no chest videos.
    return 0;
}

int UserController::GetRewardedVideoShowCount() const {
    return _currentUser->RewardedVideoShowCount;
}

void UserController::SetRewardedVideoShowCount(int count) {
    _currentUser->RewardedVideoShowCount = count;
    RequestSave(SaveState::Save);
}

// Raises the overall count only. The per-day count is separate and has its own method, so a shown
// video that should appear in both needs both calls.
void UserController::IncreaseRewardedVideoShowCount() {
    SetRewardedVideoShowCount(SaturatingAdd(GetRewardedVideoShowCount(), 1));
}

int UserController::GetRewardedVideoShowCountPerDay() const {
    return _currentUser->RewardedVideoShowCountPerDay;
}

void UserController::SetRewardedVideoShowCountPerDay(int count) {
    _currentUser->RewardedVideoShowCountPerDay = count;
    RequestSave(SaveState::Save);
}

void UserController::IncreaseRewardedVideoShowCountPerDay() {
    SetRewardedVideoShowCountPerDay(SaturatingAdd(GetRewardedVideoShowCountPerDay(), 1));
}

int UserController::GetRewardedVideoShowCountPerDayCheckDay() const {
    return _currentUser->RewardedVideoShowCountPerDayCheckDay;
}

// Storing the day leaves the per-day count as it is. Starting a new day therefore takes two calls,
// this one and SetRewardedVideoShowCountPerDay(0). The interstitial pair below works the same way.
void UserController::SetRewardedVideoShowCountPerDayCheckDay(int day) {
    _currentUser->RewardedVideoShowCountPerDayCheckDay = day;
    RequestSave(SaveState::Save);
}

int UserController::GetInterstitialShowCount() const {
    return _currentUser->InterstitialShowCount;
}

void UserController::SetInterstitialShowCount(int count) {
    _currentUser->InterstitialShowCount = count;
    RequestSave(SaveState::Save);
}

void UserController::IncreaseInterstitialShowCount() {
    // SaturatingAdd is used instead of a plain +1 because overflowing a signed int is undefined
    // behavior.
    SetInterstitialShowCount(SaturatingAdd(GetInterstitialShowCount(), 1));
}

int UserController::GetInterstitialShowCountPerDay() const {
    return _currentUser->InterstitialShowCountPerDay;
}

void UserController::SetInterstitialShowCountPerDay(int count) {
    _currentUser->InterstitialShowCountPerDay = count;
    RequestSave(SaveState::Save);
}

void UserController::IncreaseInterstitialShowCountPerDay() {
    SetInterstitialShowCountPerDay(SaturatingAdd(GetInterstitialShowCountPerDay(), 1));
}

int UserController::GetInterstitialShowCountPerDayCheckDay() const {
    return _currentUser->InterstitialShowCountPerDayCheckDay;
}

void UserController::SetInterstitialShowCountPerDayCheckDay(int day) {
    _currentUser->InterstitialShowCountPerDayCheckDay = day;
    RequestSave(SaveState::Save);
}

int UserController::GetNumberOfTimesUserHasSeenAdBreakTutorial() const {
    return _currentUser->NumberOfTimesUserSawAdBreakTutorial;
}

void UserController::SetNumberOfTutorialsSeen(int count) {
    _currentUser->NumberOfTimesUserSawAdBreakTutorial = count;
    RequestSave(SaveState::ForceSave);
}

void UserController::IncrementNumberOfTimesAdBreakTutorialSeen() {
    // The field is changed directly, without SetNumberOfTutorialsSeen, so the save comes from the
    // next call. Keep the increment first so that the requested save covers both values.
    Increment(_currentUser->NumberOfTimesUserSawAdBreakTutorial);
    SetUserSawAdBreakTutorialToday(true);
}

// Stores a day number and not a flag: true records the current server day, and false writes 0 to
// clear it.
void UserController::SetUserSawAdBreakTutorialToday(bool seen) {
    _currentUser->LastDayUserSawAdBreakTutorial = seen ? ServerToday() : 0;
    RequestSave(SaveState::ForceSave);
}

bool UserController::HasUserSeenAdBreakTutorialToday() const {
    return _currentUser->LastDayUserSawAdBreakTutorial < ServerToday();
}

bool UserController::GetAdBreakUfoDiscountSeenPreviously() const {
    return _currentUser->AdBreakUfoDiscountOfferedPreviously;
}

void UserController::SetAdBreakUfoDiscountWasOfferedPreviously(bool offered) {
    _currentUser->AdBreakUfoDiscountOfferedPreviously = offered;
}

// This count is raised by IncrementAdBreakOptionShownToHighValueUser, so it covers the times the
// option was recorded through that method.
int UserController::GetTimesPlayerGivenAdBreakOption() const {
    return _currentUser->TimesHighValuePlayerGivenAdBreakOption;
}

void UserController::IncrementAdBreakOptionShownToHighValueUser() {
    Increment(_currentUser->TimesHighValuePlayerGivenAdBreakOption);
    RequestSave(SaveState::ForceSave);
}

int UserController::GetTimesPlayerOptedInToAdBreak() const {
    return _currentUser->TimesPlayerOptedInToAdBreak;
}

void UserController::IncrementPlayerOptedInToAdBreak() {
    Increment(_currentUser->TimesPlayerOptedInToAdBreak);
    RequestSave(SaveState::ForceSave);
    // Sent after the count is raised, so analytics code that reads GetTimesPlayerOptedInToAdBreak
    // already sees this opt-in included.
    Controllers().AnalyticsController->SendPlayerOptedInToAdBreak();
}

// Returns a reference to the string inside the user record. A later SetGoogleAdId changes what the
// caller sees through it, so copy the string if the old value must be kept. The same goes for the
// other two id getters.
const std::string& UserController::GetGoogleAdId() const {
    return _currentUser->googleAdId;
}

void UserController::SetGoogleAdId(const std::string& id) {
    _currentUser->googleAdId = id;
    RequestSave(SaveState::ForceSave);
}

const std::string& UserController::GetGoogleAppSetId() const {
    return _currentUser->googleAppSetId;
}

void UserController::SetGoogleAppSetId(const std::string& id) {
    _currentUser->googleAppSetId = id;
    RequestSave(SaveState::ForceSave);
}

const std::string& UserController::GetIDFA() const {
    return _currentUser->idfa;
}

void UserController::SetIDFA(const std::string& id) {
    _currentUser->idfa = id;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsInstallRequestSent() const {
    return _currentUser->IsInstallRequestSent;
}

void UserController::SetIsInstallRequestSent(bool sent) {
    _currentUser->IsInstallRequestSent = sent;
    RequestSave(SaveState::Save);
}

int UserController::GetEnergyABStatus() const {
    return _currentUser->EnergyABStatus;
}

int UserController::GetInvitePopupABStatus() const {
    return _currentUser->InvitePopupABStatus;
}

int UserController::GetAdaptiveBannerLatestABStatus() const {
    return _currentUser->AdaptiveBannerLatestABStatus;
}

// Only stores the status and requests a save; nothing here reacts to a change of group.
void UserController::SetAdaptiveBannerLatestABStatus(int status) {
    _currentUser->AdaptiveBannerLatestABStatus = status;
    RequestSave(SaveState::Save);
}

int UserController::GetPiggyBankUpgradeABStatus() const {
    return _currentUser->PiggyBankUpgradeABStatus;
}

void UserController::SetPiggyBankUpgradeABStatus(int status) {
    _currentUser->PiggyBankUpgradeABStatus = status;
    RequestSave(SaveState::Save);
}

int UserController::GetLastTwentyPacksFirstABStatus() const {
    return _currentUser->LastTwentyPacksFirstABStatus;
}

void UserController::SetLastTwentyPacksFirstABStatus(int status) {
    _currentUser->LastTwentyPacksFirstABStatus = status;
    RequestSave(SaveState::Save);
}

}  // namespace tandix
