#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class HelpshiftController : public Component {};

}  // namespace tandix
