#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TimeController : public Component {};

}  // namespace tandix
