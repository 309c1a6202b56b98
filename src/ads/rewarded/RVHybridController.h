#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class RVHybridController : public Object {};

}  // namespace tandix
