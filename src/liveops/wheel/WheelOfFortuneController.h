#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class WheelOfFortuneController : public Component {};

}  // namespace tandix
