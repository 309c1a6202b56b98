#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GuildTournamentController : public Component {};

}  // namespace tandix
