#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class DailyRewardController : public Component {};

}  // namespace tandix
