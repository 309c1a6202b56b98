#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class LifeController : public Component {
public:
    int GetCurrentLife() const;
    void ChangeLife(int changeAmount);
    /// Seconds until the lives are full; 0 when they are.
    int CalculateTimestampToFullLife() const;
};

}  // namespace tandix
