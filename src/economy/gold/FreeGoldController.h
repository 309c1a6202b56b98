#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class FreeGoldController : public Component {};

}  // namespace tandix
