#pragma once

#include "platform/render/Bitmap.h"
#include "platform/ui/Styles.h"

namespace tandix {

/// Shades a panel, from distance fields, into a small picture whose middle stretches. Lengths are in pixels.
class PanelArt {
public:
    PanelArt(const PanelStyle& style, Vec2 sizeInUnits, float pixelsPerUnit);

    /// The same for all panels that can share the picture.
    uint64_t Key() const;
    /// How far the picture reaches beyond the panel.
    float Margin() const { return _margin; }
    /// The part at each corner of the picture that must not stretch.
    Vec2 Corner() const { return _corner; }
    Bitmap Render() const;

private:
    Color32 Shade(Vec2 point) const;

    PanelStyle _style;
    Vec2 _size;
    Vec2 _pictureSize;
    Vec2 _corner;
    float _margin;
    float _scale;
};

}  // namespace tandix
