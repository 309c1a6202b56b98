#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The contest for stars between guilds.
class GuildTournamentController : public Component {
public:
    Event<> OnGuildTournamentFinish;
};

}  // namespace tandix
