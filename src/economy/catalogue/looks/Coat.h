#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Bitmap.h"

namespace tandix {

/// A colour of the items' palette ("red", "cream", "gold"), with channels from 0 to 1.
std::optional<Vec3> PaletteColor(std::string_view name);
Vec3 ToRgb(Color32 pixel);
Color32 ToPixel(const Vec3& rgb, float alpha);
/// Towards white for an amount above 0, towards a rich dark below 0.
Vec3 Shade(const Vec3& rgb, float amount);

/// The paint that replaces a picture's main colour.
struct Coat {
    enum class Pattern { Plain, Stripes, Bands, Dots, Checks, Zigzag, Rainbow };

    Vec3 color{1};
    Pattern pattern = Pattern::Plain;
    Vec3 accent{1};  // the pattern's colour

    /// `point` runs from (0, 0) at the picture's top left to (1, 1).
    Vec3 At(Vec2 point) const;
    /// Finds the picture's main colour and paints over it, keeping its light and shade.
    void ApplyTo(Bitmap& picture) const;
};

}  // namespace tandix
