#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SupportLogController : public Component {};

}  // namespace tandix
