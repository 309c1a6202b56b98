#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class CountryFlagController : public Component {};

}  // namespace tandix
