/*
 * Keeps the backend's pro flag in step with the player's token count and counts local pass uses in
 * Prefs. The constructor starts a task that waits for the user controller, then listens for token
 * changes and reports the starting state once the user data is loaded.
 */
#include "ranking/pro_pass/ProPassController.h"

#include "core/ControllerManager.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* ProBadgeUsesKey = "pro_badge_uses";

}  // namespace

ProPassController::ProPassController() {
    Run(Subscribe());
}

// The registry makes this before the player record exists.
Task ProPassController::Subscribe() {
    co_await Until([] { return Controllers().UserController != nullptr; });
    UserController& user = *Controllers().UserController;
    user.OnTokensAvailableUpdated.Add(this, &ProPassController::OnTokensAvailableUpdated);
    if (user.IsUserDataLoaded) {
        OnUserDataLoaded();
    } else {
        user.OnUserDataLoaded.Add(this, &ProPassController::OnUserDataLoaded);
    }
}

// Reached through the event or straight from Subscribe when the data was loaded already. A player
// without tokens sends nothing here.
void ProPassController::OnUserDataLoaded() {
    Controllers().UserController->OnUserDataLoaded.Remove(this, &ProPassController::OnUserDataLoaded);
    if (HasProPass()) Controllers().NetworkController->SetIsProRequest(true);
}

// Only a crossing of zero changes what the backend is told.
void ProPassController::OnTokensAvailableUpdated(int previous, int current) {
    // Going from 0 to 3 tokens reports true, 3 to 1 reports nothing, and 1 to 0 reports false.
    if (previous == 0 && current > 0) Controllers().NetworkController->SetIsProRequest(true);
    if (previous > 0 && current == 0) Controllers().NetworkController->SetIsProRequest(false);
}

int ProPassController::GetProPassCount() const {
    return Controllers().UserController->GetTokensAvailable();
}

int ProPassController::GetProBadgeUses() const {
    return Prefs::GetInt(ProBadgeUsesKey);
}

void ProPassController::IncrementProBadgeUses() {
    Prefs::SetInt(ProBadgeUsesKey, GetProBadgeUses() + 1);
}

}  // namespace tandix
