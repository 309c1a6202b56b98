#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class CheckUsOutOnFacebookController : public Component {};

}  // namespace tandix
