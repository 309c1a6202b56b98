#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SessionDataController : public Component {};

}  // namespace tandix
