#pragma once

#include "platform/render/Mesh.h"

namespace tandix {

class Silhouette;

/// How finely a silhouette is divided, in its cells.
struct InflationDetail {
    float spacing;    // between points along the outline, at most
    float tolerance;  // how far the outline may stray in a bend
};

inline constexpr InflationDetail FullDetail{10, 0.6f};
inline constexpr InflationDetail LightDetail{19, 1.3f};

/// A closed cushion about one unit across, centred on the origin, that shows the picture towards -z and its mirror
/// image towards +z.
MeshData Inflate(const Silhouette& silhouette, const InflationDetail& detail);

/// Makes a picture opaque by spreading its colours over the clear parts, so that a mesh's rim shows no fringe.
void FloodColors(Bitmap& picture);

}  // namespace tandix
