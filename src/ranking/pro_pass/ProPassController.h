#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ProPassController : public Object {};

}  // namespace tandix
