#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class InAppOfferBarUI : public Widget {
public:
    void SetInAppOfferBarStatus(bool status) { SetVisible(status); }
};

}  // namespace tandix
