#pragma once

#include <string>

#include "core/state/StateSubscription.h"

namespace tandix {

/// Stored as its number. For the order from worse to better, see GetPerformanceRank.
enum class PerformanceLevel { Low, Medium, High, VeryLow, Unknown };

/// VeryLow 1, Low 2, Medium 3, High 4, anything else 5.
int GetPerformanceRank(PerformanceLevel level);
std::string ToString(PerformanceLevel level);

class IPerformanceAlert : public IStateSubscription {
public:
    virtual void Alert(PerformanceLevel level) = 0;
};

}  // namespace tandix
