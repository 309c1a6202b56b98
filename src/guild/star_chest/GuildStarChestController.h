#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GuildStarChestController : public Component {};

}  // namespace tandix
