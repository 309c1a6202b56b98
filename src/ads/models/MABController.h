#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class MABController : public Component {};

}  // namespace tandix
