#include "ranking/pro_pass/ProPassController.h"

#include "core/ControllerManager.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* ProBadgeUsesKey = "pro_badge_uses";

}  // namespace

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
