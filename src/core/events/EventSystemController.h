#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class EventSystemController : public Object {};

}  // namespace tandix
