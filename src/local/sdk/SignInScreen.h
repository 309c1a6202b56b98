#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace tandix {

// Stands in for a provider's own sign-in screen: the player picks one of the made-up profiles. Calls back with its
// name, or with the empty text when they cancel.
void ShowSignInScreen(const std::string& title, Callback<const std::string&> onChosen);

}  // namespace tandix
