#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class PiggyBankBarUI : public Widget {
public:
    void SetPiggyBankStatus(bool status) { SetVisible(status); }
};

}  // namespace tandix
