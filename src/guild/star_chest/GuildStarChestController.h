#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The chest that a guild's members fill with stars together.
class GuildStarChestController : public Component {
public:
    Event<> OnGuildStarChestFinish;
};

}  // namespace tandix
