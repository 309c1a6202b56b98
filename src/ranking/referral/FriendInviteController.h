#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class FriendInviteController : public Component {};

}  // namespace tandix
