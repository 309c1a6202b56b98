#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ClockController : public Component {};

}  // namespace tandix
