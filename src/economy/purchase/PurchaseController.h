#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PurchaseController : public Component {};

}  // namespace tandix
