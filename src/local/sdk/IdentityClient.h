#pragma once

#include <string_view>

#include "local/backend/IdentityProtocol.h"
#include "platform/runtime/Callback.h"

namespace tandix::identity {

// Asks the backend's identity service. Whatever goes wrong on the way arrives as an answer without `success`.
void Ask(std::string_view path, const Request& request, Callback<const Answer&> onAnswer);

}  // namespace tandix::identity
