#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PopupController : public Component {};

}  // namespace tandix
