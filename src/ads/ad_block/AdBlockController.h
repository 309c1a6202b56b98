#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AdBlockController : public Component {};

}  // namespace tandix
