/*
 * Gives the tiers an order and a name, the name being found through the rank.
 */
#include "core/performance/PerformanceLevel.h"

namespace tandix {

int GetPerformanceRank(PerformanceLevel level) {
    switch (level) {
        case PerformanceLevel::VeryLow: return 1;
        case PerformanceLevel::Low: return 2;
        case PerformanceLevel::Medium: return 3;
        case PerformanceLevel::High: return 4;
        default: return 5;
    }
}

std::string ToString(PerformanceLevel level) {
    // Must stay in the order of the ranks, which start at 1: Medium has rank 3 and reads entry 2.
    static constexpr const char* NamesByRank[] = {"VeryLow", "Low", "Medium", "High", "Unknown"};
    return NamesByRank[GetPerformanceRank(level) - 1];
}

}  // namespace tandix
