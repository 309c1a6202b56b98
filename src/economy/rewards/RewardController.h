#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class RewardController : public Component {};

}  // namespace tandix
