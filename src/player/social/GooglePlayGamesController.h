#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class GooglePlayGamesController : public Component {};

}  // namespace tandix
