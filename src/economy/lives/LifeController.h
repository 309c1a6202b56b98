#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class LifeController : public Component {};

}  // namespace tandix
