#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ChatController : public Component {};

}  // namespace tandix
