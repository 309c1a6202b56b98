#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class DailyChallengeController : public Object {};

}  // namespace tandix
