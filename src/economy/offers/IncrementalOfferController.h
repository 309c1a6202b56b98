#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class IncrementalOfferController : public Component {};

}  // namespace tandix
