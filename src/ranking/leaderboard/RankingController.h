#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class RankingController : public Component {};

}  // namespace tandix
