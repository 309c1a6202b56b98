#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class RemoveAdsInGameOfferController : public Component {};

}  // namespace tandix
