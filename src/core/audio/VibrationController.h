#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class VibrationController : public Component {};

}  // namespace tandix
