#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class EventCycleController : public Component {};

}  // namespace tandix
