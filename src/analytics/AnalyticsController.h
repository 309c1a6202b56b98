#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AnalyticsController : public Component {};

}  // namespace tandix
