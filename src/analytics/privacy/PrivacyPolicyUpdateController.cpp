/*
 * Tells the notice's manager whether the player is returning, judged by the "current_user" file in
 * the data folder.
 */
#include "analytics/privacy/PrivacyPolicyUpdateController.h"

#include "analytics/privacy/PrivacyPolicyUpdateManager.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {

void PrivacyPolicyUpdateController::InitializeReturningUserState() {
    const bool isReturningUser = Files::Exists(Files::DataPath("current_user"));
    // Needed before the manager's Initialize, which chooses its path by this state.
    PrivacyPolicyUpdateManager::Instance().SetReturningUser(isReturningUser);
    Log::Warning("PrivacyPolicyUpdateManager: SetReturningUser {}", BoolText(isReturningUser));
}

}  // namespace tandix
