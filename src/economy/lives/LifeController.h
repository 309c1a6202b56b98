#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class LifeController : public Component {
public:
    int GetCurrentLife() const;
    void ChangeLife(int changeAmount);
};

}  // namespace tandix
