#pragma once

namespace tandix {

/// Low shows the lighter meshes and shades by contact; Medium has full meshes and the light's shadows; High
/// smooths edges by multisampling, where the others only blur along them.
enum class RenderQuality { Low, Medium, High };

}  // namespace tandix
