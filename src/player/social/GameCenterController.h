#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GameCenterController : public Component {};

}  // namespace tandix
