#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "player/record/UserController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PopupController::ShowProfilePopup() {
    const UserController& user = *Controllers().UserController;
    ShowMessagePopup({.Message = fmt::format("{}\nLevel {}", user.GetNickname(), user.GetUserLevel())});
}

}  // namespace tandix
