#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class InformationTextController : public Component {};

}  // namespace tandix
