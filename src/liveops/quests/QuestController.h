#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class QuestController : public Component {};

}  // namespace tandix
