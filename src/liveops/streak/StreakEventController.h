#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class StreakEventController : public Component {};

}  // namespace tandix
