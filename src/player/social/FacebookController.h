#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class FacebookController : public Component {};

}  // namespace tandix
