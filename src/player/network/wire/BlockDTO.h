#pragma once

#include "platform/json/Json.h"

namespace tandix {

// One placed block of a brick level.
struct BlockDTO {
    int x = 0;     // column
    int y = 0;     // row
    int type = 0;  // a BlockType number
    int health = 0;

    void Fields(json::Fields& f) { f("x", x)("y", y)("type", type)("health", health); }
};

}  // namespace tandix
