#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TournamentController : public Component {};

}  // namespace tandix
