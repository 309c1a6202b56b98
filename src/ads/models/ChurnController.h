#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ChurnController : public Component {};

}  // namespace tandix
