#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PinataPartySystem : public Component {};

}  // namespace tandix
