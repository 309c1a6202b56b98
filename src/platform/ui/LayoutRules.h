#pragma once

#include <limits>
#include <optional>

#include "platform/ui/Geometry.h"

namespace tandix {

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// How a widget places its children: on top of each other, downwards, rightwards, or in equal cells.
enum class Flow { Stack, Column, Row, Grid };

struct LayoutRules {
    // Its own size. A side that is not given follows the content.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize{0};
    Vec2 maxSize{Unbounded};
    bool fillWidth = false;
    bool fillHeight = false;
    float grow = 0;  // its share of the room left over in a row or column

    // Its place in the parent.
    Insets margin;
    std::optional<Align> alignSelf;
    bool floating = false;            // takes no room, and is placed by the next three whatever the parent's flow
    Vec2 anchor = Anchor::Center;     // this point of the parent...
    Vec2 ownAnchor = Anchor::Center;  // ...meets this point of the widget...
    Vec2 anchorOffset{0};             // ...this far apart
    Vec2 pivot = Anchor::Center;      // what the node's scale and rotation turn about

    // Its children.
    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    int columns = 1;
    Align alignItems = Align::Center;  // across the flow; horizontally in a stack
    Align justify = Align::Center;     // along the flow; vertically in a stack
};

/// The size that a widget asks for.
struct Measurement {
    Vec2 size{0};
    float slack = 0;          // how much of that height it can do without, by scrolling
    bool squeezable = false;  // it copes with any height, so it need not be scaled down
    bool hollow = false;      // all its children lean on its edges, so it should fill the stack it is in
};

}  // namespace tandix
