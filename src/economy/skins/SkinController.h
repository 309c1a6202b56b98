#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SkinController : public Component {};

}  // namespace tandix
