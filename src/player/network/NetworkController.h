#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class NetworkController : public Component {};

}  // namespace tandix
