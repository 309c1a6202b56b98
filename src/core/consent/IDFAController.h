#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class IDFAController : public Component {};

}  // namespace tandix
