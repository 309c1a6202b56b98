#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class InterstitialController : public Object {};

}  // namespace tandix
