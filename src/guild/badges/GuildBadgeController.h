#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GuildBadgeController : public Component {};

}  // namespace tandix
