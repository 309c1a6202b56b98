#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class RemoteNotificationController : public Component {};

}  // namespace tandix
