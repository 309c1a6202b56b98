#pragma once

#include <vector>

#include "platform/json/Json.h"

namespace tandix {

/// Remote overrides of the wins needed to earn each pack.
struct PackOffsetDTO {
    std::vector<int> offsets;  // the first is Pack1's
    int defaultOffset = 25;    // for a pack that neither this list nor the built-in table covers

    void Fields(json::Fields& f) { f("offsets", offsets)("defaultOffset", defaultOffset); }
};

}  // namespace tandix
