#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AdjustController : public Component {};

}  // namespace tandix
