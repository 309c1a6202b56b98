/*
 * Declares a component that adds no state or behaviour to its base.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GadsmeController : public Component {};

}  // namespace tandix
