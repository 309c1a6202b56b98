#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class BlockPrefabController : public Component {};

}  // namespace tandix
