/*
 * Turns a panel's style and size into a bitmap small enough to be stretched over larger panels,
 * working in pixels with y pointing up. The constructor makes the decisions: it scales the style's
 * lengths, then cuts the width, and for tall panels the height too, down to the corners plus a few
 * middle pixels. Key describes that reduced state, so it relies on everything irrelevant having
 * been evened out by then. Render maps the picture's pixels back to panel coordinates, and Shade
 * colours them from nested rounded rectangles, from the shadow up to the gloss.
 */
#include "platform/ui/draw/PanelArt.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/draw/Atlas.h"

namespace tandix {
namespace {

/// Taller panels keep only a few rows of their middle, and have no gloss.
constexpr float TallestWholeUnits = 300;
constexpr float MiddleRows = 24;
constexpr float MiddleColumns = 2;
constexpr float SunkenUnits = 14;
constexpr float RimUnits = 5;
constexpr Color ShadowColor = Color::Hex(0x1A0A3C);
constexpr Color SunkenColor = Color::Hex(0x4A1E08);

/// A rounded rectangle.
struct Shape {
    Box box;
    float radius = 0;

    /// Negative inside.
    float Distance(Vec2 point) const {
        const Vec2 half = box.Size() / 2.0f;
        // Held to half the shorter side, so that an oversized radius gives a pill, and to at least
        // 0, so that Inset may take off more than the radius.
        const float r = std::max(0.0f, std::min({radius, half.x, half.y}));
        const Vec2 q = glm::abs(point - box.Center()) - half + r;
        return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    // Softens the edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
    float Coverage(Vec2 point) const { return Clamp01(0.5f - Distance(point)); }
    Shape Inset(float amount) const { return {box.Grown(-amount), radius - amount}; }
    Color Fill(const Gradient& gradient, Vec2 point) const {
        return Lerp(gradient.bottom, gradient.top, InverseLerp(box.min.y, box.max.y, point.y));
    }
};

Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

void LayOver(Vec4& pixel, Color color, float coverage) {
    const Vec4 layer = Premultiplied(color) * coverage;
    pixel = layer + pixel * (1 - layer.a);
}

/// Unlike laying over, this leaves nothing of the layers below to show through a translucent fill.
void Replace(Vec4& pixel, Color color, float coverage) {
    pixel = Lerp(pixel, Premultiplied(color), coverage);
}

}  // namespace

PanelArt::PanelArt(const PanelStyle& style, Vec2 sizeInUnits, float pixelsPerUnit)
    : _style(style), _size(glm::max(glm::round(sizeInUnits * pixelsPerUnit), Vec2(1))), _scale(pixelsPerUnit) {
    for (float* length : {&_style.radius, &_style.border, &_style.outline, &_style.lip, &_style.shadow})
        *length *= _scale;
    _style.radius = std::min({_style.radius, _size.x / 2, _size.y / 2});
    // Shading ignores the padding; left in, it would give equal pictures different keys.
    _style.padding = {};
    // The shadow is moved down by 0.45 of its length and fades out 0.7 beyond that, so it reaches
    // 1.15 lengths below the panel.
    _margin = std::ceil(_style.shadow * 1.2f) + 1;

    const float depth = _style.outline + _style.border + SunkenUnits * _scale;
    // The corner has to hold whatever changes near the edge: the curve, the borders with the
    // sunken shade, the shadow. Beyond it the picture is stretched.
    const float reach = std::ceil(std::max({_style.radius, depth, _style.shadow})) + 1;
    const Vec2 corner(_margin + reach, _margin + reach + std::ceil(_style.lip));
    const Vec2 stretched = corner * 2.0f + Vec2(MiddleColumns, MiddleRows);
    const bool tall = sizeInUnits.y > TallestWholeUnits;
    _pictureSize = _size + 2 * _margin;
    _corner = Vec2(0);
    for (int axis = 0; axis < (tall ? 2 : 1); ++axis) {
        if (_pictureSize[axis] <= stretched[axis]) continue;
        // The width becomes just what the reduced picture holds. The height still matters to the
        // gradients, so it is rounded up to a power of two: 700 becomes 1024.
        _pictureSize[axis] = stretched[axis];
        _corner[axis] = corner[axis];
        // Lengths that differ little share one picture.
        _size[axis] = axis == 0 ? stretched.x - 2 * _margin : std::exp2(std::ceil(std::log2(_size.y)));
    }
    // The gloss ends at half height, which now lies within the stretched rows.
    if (_corner.y > 0) _style.gloss = 0;
}

uint64_t PanelArt::Key() const {
    return SpriteKey(_style, _size, _scale, _corner);
}

Bitmap PanelArt::Render() const {
    Bitmap bitmap(static_cast<int>(_pictureSize.x), static_cast<int>(_pictureSize.y));
    const float skipped = _size.y + 2 * _margin - _pictureSize.y;
    for (int row = 0; row < bitmap.Height(); ++row) {
        float y = _pictureSize.y - static_cast<float>(row) - 0.5f;
        // Spreads the few middle rows over the skipped height, so that the gradients still run
        // from bottom to top. For a whole height `skipped` is 0.
        y += skipped * InverseLerp(_corner.y, _pictureSize.y - _corner.y, y) - _margin;
        // Shade is symmetric from left to right, so half the columns will do; in an odd width the
        // middle one mirrors onto itself.
        for (int x = 0; x < (bitmap.Width() + 1) / 2; ++x) {
            bitmap.At(x, row) = bitmap.At(bitmap.Width() - 1 - x, row) =
                Shade({static_cast<float>(x) + 0.5f - _margin, y});
        }
    }
    return bitmap;
}

Color32 PanelArt::Shade(Vec2 point) const {
    const PanelStyle& s = _style;
    const Shape whole{{Vec2(0), _size}, s.radius};
    const Shape body = whole.Inset(s.outline);
    // Raising just the bottom edge bares a strip of the body, which is the lip.
    const Shape face{{body.box.min + Vec2(0, s.lip), body.box.max}, body.radius};
    const Shape inner = face.Inset(s.border);
    const float inFace = face.Coverage(point);
    const float inInner = inner.Coverage(point);

    Vec4 pixel(0);
    if (s.shadow > 0) {
        const float distance = whole.Distance(point + Vec2(0, s.shadow * 0.45f));
        LayOver(pixel, ShadowColor, 0.34f * glm::smoothstep(-s.shadow * 0.7f, s.shadow * 0.7f, -distance));
    }
    if (s.outline > 0) Replace(pixel, s.outlineColor, whole.Coverage(point));
    if (s.lip > 0) Replace(pixel, s.lipColor, body.Coverage(point));
    if (s.border > 0) {
        Replace(pixel, face.Fill(s.borderColor, point), inFace);
        // The fill below covers this except for a thin line around it: a border of 12 leaves 2
        // pixels.
        Replace(pixel, s.lip > 0 ? s.lipColor : s.borderColor.bottom, inner.Inset(-s.border / 6).Coverage(point));
    }
    Replace(pixel, inner.Fill(s.fill, point), inInner);

    if (s.sunken > 0) {
        const float depth = SunkenUnits * _scale;
        // Measuring from a point higher up makes the shade strongest along the top edge.
        const float shade =
            glm::smoothstep(-depth * 0.7f, depth * 0.7f, inner.Distance(point + Vec2(0, depth * 0.45f)));
        const bool dark = s.fill.top.r + s.fill.top.g < 0.9f;
        LayOver(pixel, dark ? Color::Hex(0x08021E) : SunkenColor, s.sunken * (dark ? 0.7f : 0.4f) * shade * inInner);
    }
    if (s.rimLight > 0) {
        // Lights what lies in the face but would leave it if moved up by the rim's height.
        LayOver(pixel, Color::White(), s.rimLight * inFace * (1 - face.Coverage(point + Vec2(0, RimUnits * _scale))));
    }
    if (s.gloss > 0) {
        const Shape shine = inner.Inset(std::min(9 * _scale, inner.box.Size().y * 0.12f));
        const float middle = inner.box.Center().y;
        const float strength = Lerp(0.22f, 0.7f, InverseLerp(middle, shine.box.max.y, point.y));
        // Its top is pushed far above the panel, so that it cuts the shine at the middle alone.
        const float upperHalf =
            Shape{{{shine.box.min.x, middle}, shine.box.max + Vec2(0, _size.y)}, shine.radius * 0.5f}.Coverage(point);
        LayOver(pixel, Color::White(), s.gloss * strength * shine.Coverage(point) * upperHalf);
    }
    // Undoes the premultiplication; an empty pixel has no alpha to divide by.
    if (pixel.a <= 0) return {};
    return ToColor32({pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a});
}

}  // namespace tandix
