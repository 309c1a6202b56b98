#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class PurchaseController : public Component {
public:
    void RestorePurchases(Callback<bool> onComplete);
};

}  // namespace tandix
