#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class InAppOfferController : public Component {};

}  // namespace tandix
