/*
 * Declares a component that adds no state or behaviour to its base.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class CrownRushController : public Component {};

}  // namespace tandix
