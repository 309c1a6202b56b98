/*
 * Decides after each won round whether the invitation is due, and pays the reward once. The
 * request to show it and the record that the player has accepted both live in UserController; only
 * the win itself is remembered here.
 */
#include "ui/community/CheckUsOutOnFacebookController.h"

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "player/record/UserController.h"
#include "ui/community/CheckUsOutOnFacebookDTO.h"

namespace tandix {
namespace {

const CheckUsOutOnFacebookDTO& Config() {
    return *Controllers().ConfigController->CheckUsOutOnFacebookConfig;
}

// With a first level of 10 and a repeat of 5 this holds for 10, 15, 20 and so on. A repeat of 0
// leaves only level 10, and is tested before the remainder to avoid dividing by zero.
bool IsDueAfter(int level) {
    const int64_t levelsSinceFirst = int64_t{level} - Config().firstLevelToShowPopup;
    const int repeat = Config().levelsBeforeRepeat;
    return levelsSinceFirst == 0 || (levelsSinceFirst > 0 && repeat != 0 && levelsSinceFirst % repeat == 0);
}

}  // namespace

void CheckUsOutOnFacebookController::OnRoundWon(int level) {
    _roundWon = true;
    UserController& user = *Controllers().UserController;
    if (!user.GetUserCheckedUsOutOnFacebook() && IsDueAfter(level)) user.SetShouldShowCheckUsOutOnFacebook(true);
}

// A request already set on the user waits for a win, but any won round will do, not just one at a
// due level.
bool CheckUsOutOnFacebookController::ShouldShowFacebookPopup() const {
    const UserController& user = *Controllers().UserController;
    return !user.GetUserCheckedUsOutOnFacebook() && user.ShouldShowCheckUsOutOnFacebook() && _roundWon;
}

void CheckUsOutOnFacebookController::CheckItOutClicked() {
    UserController& user = *Controllers().UserController;
    if (user.GetUserCheckedUsOutOnFacebook()) return;
    // Recorded before paying, so that another call stops at the check above.
    user.SetUserCheckedUsOutOnFacebook(true);
    user.AddGold(GetCoinsForCheckingUsOutOnFacebook(), "join_facebook_popup");
}

int CheckUsOutOnFacebookController::GetCoinsForCheckingUsOutOnFacebook() const {
    return Config().coinsForCheckOutOnFacebook;
}

}  // namespace tandix
