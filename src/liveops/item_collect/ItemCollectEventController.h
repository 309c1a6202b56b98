#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ItemCollectEventController : public Component {};

}  // namespace tandix
