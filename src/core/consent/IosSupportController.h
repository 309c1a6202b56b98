#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class IosSupportController : public Component {};

}  // namespace tandix
