#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class AdBlockButton : public Widget {};

}  // namespace tandix
