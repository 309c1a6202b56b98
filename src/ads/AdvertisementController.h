#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AdvertisementController : public Component {};

}  // namespace tandix
