#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class IncrementalOfferBarUI : public Widget {
public:
    void SetIncrementalOfferBarStatus(bool status) { SetVisible(status); }
};

}  // namespace tandix
