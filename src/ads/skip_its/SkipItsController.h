#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SkipItsController : public Component {};

}  // namespace tandix
