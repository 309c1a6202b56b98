#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AppleSignInController : public Component {};

}  // namespace tandix
