/*
 * Gives notifications a component type of their own, adding nothing to Component.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class NotificationController : public Component {};

}  // namespace tandix
