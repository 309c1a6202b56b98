#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ConfigController : public Component {};

}  // namespace tandix
