/*
 * Paints a rounded plate with an optional streak of light, and tells whether the plate hides a
 * given point. Style and tint are read at each draw and each opacity test, so a change needs no
 * further call. Padding is different: it is copied from the style at construction, and SetStyle
 * leaves it alone.
 */
#include "platform/ui/widgets/PanelWidget.h"

#include <algorithm>

#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float ShinePeriod = 3;
constexpr float ShineShare = 0.25f;  // of the period

void DrawShine(Painter& painter, const Box& face, float radius) {
    // Runs from 0 to 1 in the first quarter of the period, 0.75 s of 3, and is past 1 for the
    // rest, when nothing is drawn.
    const float progress = Cycle(ShinePeriod) / ShineShare;
    if (progress >= 1) return;
    const float slant = std::min(face.Size().y * 0.2f, 40.0f);
    const float halfWidth = std::min(face.Size().x * 0.1f, 44.0f);
    // Keeps the slanted streak off the rounded ends: a face of 400 by 100 with radius 30 gives 15
    // + 20 + 40 = 75 from either side.
    const float inset = std::min(radius, face.Size().y / 2) * 0.5f + slant + halfWidth;
    const float x = Lerp(face.min.x + inset, face.max.x - inset, progress);
    const Color bright = Color::White().WithAlpha(0.6f * std::sin(progress * Pi));
    const Color clear = bright.WithAlpha(0);
    // Two quads share the bright middle line and fade to clear on either side of it.
    for (float side : {-halfWidth, halfWidth}) {
        painter.DrawQuad({{{{x - slant, face.min.y}, bright},
                           {{x + slant, face.max.y}, bright},
                           {{x + slant + side, face.max.y}, clear},
                           {{x - slant + side, face.min.y}, clear}}});
    }
}

}  // namespace

PanelWidget::PanelWidget(const PanelStyle& style) : _style(style) {
    EditRules().padding = style.padding;
    EditRules().flow = Flow::Column;
}

bool PanelWidget::IsOpaqueAt(Vec2 local) const {
    const auto isOpaque = [&](Gradient color) {
        return std::min((color.top * _tint).a, (color.bottom * _tint).a) >= OpaqueAlpha;
    };
    if (!isOpaque(_style.fill)) return false;
    // Of the rings around the fill, only those that let nothing through count.
    const float edge =
        (isOpaque(_style.outlineColor) ? 0 : _style.outline) + (isOpaque(_style.borderColor) ? 0 : _style.border);
    // The lip lies along the bottom, so a translucent one trims the face there alone.
    const float lip = isOpaque(_style.lipColor) ? 0 : _style.lip;
    const Box face = Insets(edge, edge, edge, edge + lip).Shrink(Bounds());
    if (face.IsEmpty() || !face.Contains(local)) return false;
    const float radius = std::min({_style.radius, face.Size().x / 2, face.Size().y / 2});
    // A point is inside the rounded face when it lies within one radius of the face shrunk by that
    // radius. With corner (0, 0) and radius 20, point (5, 5) is 21.2 from (20, 20), so it is
    // outside.
    const Vec2 nearestInside = glm::clamp(local, face.min + radius, face.max - radius);
    return glm::distance(local, nearestInside) <= radius;
}

void PanelWidget::Draw(Painter& painter) {
    painter.DrawPanel(Bounds(), _style, _tint);
    if (!_shining || LooksGrey()) return;
    DrawShine(painter, Insets(0, _style.outline, 0, _style.outline + _style.lip).Shrink(Bounds()), _style.radius);
}

}  // namespace tandix
