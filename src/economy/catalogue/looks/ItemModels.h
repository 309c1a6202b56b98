#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Mesh.h"

namespace tandix {

// Steps around a full circle.
inline constexpr int PortraitSegments = 32;
inline constexpr int FullModelSegments = 18;
inline constexpr int LightModelSegments = 10;

/// The billboard shows its advert on two rectangles of this size, centred at z = -depth and z = +depth.
inline constexpr Vec2 BillboardScreenSize{1.08f, 0.72f};
inline constexpr float BillboardScreenDepth = 0.125f;

/// The hand-made models: "clock", "energy" and "billboard". They are coloured by vertex, about one unit across, and
/// show a face towards both -z and +z.
std::optional<MeshData> BuildItemModel(std::string_view name, int segments);

}  // namespace tandix
