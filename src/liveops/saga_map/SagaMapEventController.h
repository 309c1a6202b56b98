#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SagaMapEventController : public Component {};

}  // namespace tandix
