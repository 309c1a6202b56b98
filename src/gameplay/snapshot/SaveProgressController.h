/*
 * Declares `SaveProgressController` as a component without members of its own.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SaveProgressController : public Component {};

}  // namespace tandix
