#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GuildController : public Component {};

}  // namespace tandix
