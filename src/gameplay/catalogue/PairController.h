/*
 * An empty component that adds no state or behaviour to its base.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PairController : public Component {};

}  // namespace tandix
