#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class SpecialOfferBarUI : public Widget {
public:
    void SetSpecialOfferBarStatus(bool status) { SetVisible(status); }
};

}  // namespace tandix
