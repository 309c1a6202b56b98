#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SceneLoadingController : public Component {};

}  // namespace tandix
