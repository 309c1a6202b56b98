#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class EndlessTreasureController : public Component {};

}  // namespace tandix
