#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class DynamicDifficultyController : public Component {};

}  // namespace tandix
