#pragma once

#include <string>

namespace tandix {

/// Gold to grant, and where it came from.
struct RewardData {
    int Amount = 0;
    std::string Source;
};

}  // namespace tandix
