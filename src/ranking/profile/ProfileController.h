/*
 * Declares a component that adds no state or behaviour of its own.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ProfileController : public Component {};

}  // namespace tandix
