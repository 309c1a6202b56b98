#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

/// A shape of a drawing, on a page of 100 x 100 units with y down.
struct DrawingShape {
    enum class Form {
        Box,      // points: two corners; radius rounds them
        Oval,     // points: centre, radii
        Ring,     // an oval's rim, radius to each side
        Line,     // through the points, radius to each side
        Polygon,  // grown by radius
        Emoji,    // points: centre; radius is half its longer side
        Text,     // likewise
    };
    enum class Mode {
        Solid,  // a bevelled piece laid over the others
        Paint,  // flat colour, only on what is already there
        Cut,
    };

    Form form = Form::Box;
    Mode mode = Mode::Solid;
    std::vector<Vec2> points;
    float radius = 0;
    std::string text;
    std::optional<Vec3> color;  // none: the drawing's main colour
    float shade = 0;            // of the main colour

    /// Signed: negative inside. Not for emoji and text.
    float DistanceTo(Vec2 point) const;
    /// The least and greatest corner.
    std::pair<Vec2, Vec2> Bounds() const;
};

/// A picture made of simple shapes, for things that no emoji shows.
struct Drawing {
    Vec3 mainColor{1};
    float tiltDegrees = 0;  // clockwise
    std::vector<DrawingShape> shapes;
};

/// The drawings by name. The notation is described at the top of assets/catalogue/drawings.txt.
struct DrawingBook {
    std::map<std::string, Drawing, std::less<>> drawings;
    std::vector<std::string> errors;  // "line 12: ..."

    static DrawingBook Parse(std::string_view fileText);
    /// Read on first use.
    static const DrawingBook& Shipped();
};

}  // namespace tandix
