#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SpecialOfferController : public Component {};

}  // namespace tandix
