#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PerformanceController : public Component {};

}  // namespace tandix
