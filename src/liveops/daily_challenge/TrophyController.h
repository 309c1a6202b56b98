#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TrophyController : public Component {};

}  // namespace tandix
