#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SettingsController : public Component {};

}  // namespace tandix
