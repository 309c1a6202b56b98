#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class AndroidInAppReviewController : public Component {};

}  // namespace tandix
