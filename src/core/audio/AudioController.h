#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AudioController : public Component {};

}  // namespace tandix
