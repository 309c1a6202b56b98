/*
 * Reads and writes the player's yes-or-no marks and the times at which the two IDFA prompts may be
 * shown again. Setters change the current user record and then request a save, forced for most of
 * them. The mark for the updated terms is the exception, as it is read from Prefs and not from the
 * record.
 */
#include "platform/storage/Prefs.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// The mark is found only under this key; with another spelling, players who have seen the terms
// would count as not having seen them.
constexpr char kTermsSeenKey[] = "TOSUpdate";

}  // namespace

bool UserController::GetIsLoggedInWithFacebook() const {
    return _currentUser->IsLoggedInWithFacebook;
}

void UserController::SetIsLoggedInWithFacebook(bool value) {
    _currentUser->IsLoggedInWithFacebook = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsLoggedInWithGooglePlayGames() const {
    return _currentUser->IsLoggedInWithGooglePlayGames;
}

void UserController::SetIsLoggedInWithGooglePlayGames(bool value) {
    _currentUser->IsLoggedInWithGooglePlayGames = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsSurveyCompleted() const {
    return _currentUser->IsSurveyCompleted;
}

void UserController::SetIsSurveyCompleted(bool value) {
    _currentUser->IsSurveyCompleted = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsGameRated() const {
    return _currentUser->IsGameRated;
}

void UserController::SetIsGameRated(bool value) {
    _currentUser->IsGameRated = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetUserCheckedUsOutOnFacebook() const {
    return _currentUser->UserCheckedUsOutOnFacebook;
}

void UserController::SetUserCheckedUsOutOnFacebook(bool value) {
    _currentUser->UserCheckedUsOutOnFacebook = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::ShouldShowCheckUsOutOnFacebook() const {
    return _currentUser->ShouldShowCheckUsOutOnFacebook;
}

void UserController::SetShouldShowCheckUsOutOnFacebook(bool value) {
    _currentUser->ShouldShowCheckUsOutOnFacebook = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetIsVibrationActive() const {
    return _currentUser->IsVibrationActive;
}

void UserController::SetIsVibrationActive(bool value) {
    _currentUser->IsVibrationActive = value;
    // Requests an ordinary save, where the login and consent setters force one.
    RequestSave(SaveState::Save);
}

bool UserController::GetIsSignupEventSent() const {
    return _currentUser->IsSignupEventSent;
}

// Takes no value because the mark goes one way: nothing here sets it back.
void UserController::SetIsSignupEventSent() {
    _currentUser->IsSignupEventSent = true;
    RequestSave(SaveState::Save);
}

bool UserController::GetIsGDPRAccepted() const {
    return _currentUser->IsGDPRAccepted;
}

void UserController::SetIsGDPRAccepted(bool value) {
    _currentUser->IsGDPRAccepted = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetUserSeesPersonalizedAds() const {
    return _currentUser->PersonalizedAds;
}

void UserController::SetUserSeesPersonalizedAds(bool value) {
    _currentUser->PersonalizedAds = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::HasUserSeenUpdatedTOS() const {
    // Only a stored 1 counts as seen. The field in the record is not consulted, so replacing the
    // record does not change the answer.
    return Prefs::GetInt(kTermsSeenKey) == 1;
}

void UserController::UpdateUserSeenUpdatedTOS() {
    // Sets the record's copy without requesting a save; the Prefs entry below is what
    // HasUserSeenUpdatedTOS reads.
    _currentUser->HasUserSeenUpdatedTOS = true;
    Prefs::SetInt(kTermsSeenKey, 1);
}

int UserController::GetIdfaBannerNextDisplayTimestamp() const {
    return _currentUser->IdfaBannerNextDisplayTimestamp;
}

// Takes a duration and stores the moment it ends: at server time 1000000, 3600 seconds give
// 1003600. Calling again restarts the wait from now and does not extend the old one.
void UserController::SetIdfaBannerCooldown(int seconds) {
    _currentUser->IdfaBannerNextDisplayTimestamp = SaturatingAdd(ServerNow(), seconds);
    RequestSave(SaveState::ForceSave);
}

int UserController::GetMainMenuIdfaPopupNextDisplayTimestamp() const {
    return _currentUser->MainMenuIdfaPopupNextDisplayTimestamp;
}

void UserController::SetMainMenuIdfaPopupCooldown(int seconds) {
    // Kept apart from the banner's time, so delaying one prompt leaves the other unchanged.
    _currentUser->MainMenuIdfaPopupNextDisplayTimestamp = SaturatingAdd(ServerNow(), seconds);
    RequestSave(SaveState::ForceSave);
}

}  // namespace tandix
