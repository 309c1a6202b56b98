#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SeasonalEventController : public Component {};

}  // namespace tandix
