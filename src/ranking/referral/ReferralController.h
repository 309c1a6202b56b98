#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ReferralController : public Component {};

}  // namespace tandix
