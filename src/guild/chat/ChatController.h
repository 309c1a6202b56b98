#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

struct WaitingHelpDTO;

/// The guild's chat. A player without a guild is not connected and receives nothing.
class ChatController : public Component {
public:
    /// With the id of the member who asked for the help.
    Event<const std::string&, const WaitingHelpDTO&> OnSendHelpMessageReceive;
};

}  // namespace tandix
