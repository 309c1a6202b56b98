#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class OfferWallController : public Component {};

}  // namespace tandix
