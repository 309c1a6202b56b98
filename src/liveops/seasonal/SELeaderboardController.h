#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SELeaderboardController : public Object {};

}  // namespace tandix
