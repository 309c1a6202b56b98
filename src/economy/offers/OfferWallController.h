#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Holds a place in the registry. There is no offer wall.
class OfferWallController : public Component {};

}  // namespace tandix
