#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class BattlePassController : public Component {};

}  // namespace tandix
