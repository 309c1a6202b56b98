#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TreasureQuestStateMachine : public Component {};

}  // namespace tandix
