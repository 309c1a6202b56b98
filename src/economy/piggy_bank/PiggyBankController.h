#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PiggyBankController : public Component {};

}  // namespace tandix
