#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SubscriptionController : public Component {};

}  // namespace tandix
