/*
 * Turns shapes given in units into vertices, indices and batches in pixels. Shapes end in DrawFan,
 * which applies the transform, clip, opacity and greyness held in `_state`, drops what falls
 * outside the clip and extends or opens a batch. Panels and pictures first get a sprite from the
 * atlas, made for the current detail, while polygons, sectors and lines are built from corners
 * with a faded fringe. Begin opens a frame, and Repaint runs it again from the same starting
 * state.
 */
#include "platform/ui/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Global.h"
#include "platform/runtime/Time.h"
#include "platform/ui/draw/ImageLibrary.h"
#include "platform/ui/draw/PanelArt.h"

namespace tandix {
namespace {

/// Beyond this much enlargement an animated widget gets sprites of twice the size.
constexpr float BlurryEnlargement = 1.4f;
constexpr float LargestSpritePixels = 2400;
/// A popup's first frame shows it at 13 % of its size and opacity.
constexpr float FaintShare = 0.15f;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Points to the right of `v`, which is outwards for the edges of an anticlockwise shape. Zero
// length gives zero rather than a division by zero, so repeated points are harmless to
// FillPolygon.
Vec2 Perpendicular(Vec2 v) {
    const float length = glm::length(v);
    return length > 0 ? Vec2(v.y, -v.x) / length : Vec2(0);
}

// Channels are scaled by opacity and rounded: red at opacity 0.5 becomes 128, 0, 0, 128.
Color32 Premultiplied(Color color, float alpha) {
    alpha = Clamp01(alpha * color.a) * 255;
    const auto byte = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// The sum stands for testing each part, which holds as long as none is negative.
bool IsPlainRectangle(const PanelStyle& style) {
    return style.radius + style.border + style.outline + style.lip + style.shadow + style.sunken + style.gloss == 0;
}

}  // namespace

// Counted from the clock and not from a widget's start, so widgets with the same period move in
// step: at 7.5 seconds a cycle of 2 is at 0.75.
float Cycle(float seconds) {
    return static_cast<float>(std::fmod(Time::RealNow() / seconds, 1.0));
}

void Painter::Discard() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Painter::Begin(Vec2 targetPixels, float pixelsPerUnit) {
    Discard();
    _screen = {Vec2(0), targetPixels};
    _hidesScene = false;
    _atlas.BeginFrame(targetPixels);
    _isRepaint = false;
    _state = {.toPixels = Affine::From(targetPixels / 2.0f, 0, Vec2(pixelsPerUnit)),
              .clip = _screen,
              .restScale = pixelsPerUnit,
              .detail = pixelsPerUnit};
    _first = _state;
}

// The atlas is not told of a new frame, so sprites found or made since Begin stay valid for the
// second pass.
void Painter::Repaint() {
    _isRepaint = true;
    Discard();
    _hidesScene = false;
    _state = _first;
}

// Reads the transform in force, so that must be set first. At a rest scale of 2, a pixel scale of
// 2.4 keeps detail 2, while 3 is enlarged 1.5 times and gets detail 4. Once `still` is lost, it
// stays lost until a Scope restores the state.
void Painter::ChooseDetail(float fitScale, bool still) {
    _state.restScale *= fitScale;
    const float scale = PixelScale();
    const float enlargement = scale / _state.restScale;
    _state.still = _state.still && (still || std::abs(enlargement - 1) < 1e-4f);
    _state.detail = _state.still ? scale : _state.restScale * (enlargement > BlurryEnlargement ? 2 : 1);
    // Rounding absorbs tiny float differences between frames, and the lower bound keeps detail
    // above zero, as the drawing methods divide by it.
    _state.detail = std::max(std::round(_state.detail * 4096), 1.0f) / 4096;
}

Vec2 Painter::Snap(Vec2 point) const {
    const Affine& t = _state.toPixels;
    if (!_state.still || !t.IsUpright() || t.x.x == 0 || t.y.y == 0) return point;
    // Rounds in pixels, then maps back to units. With 0.499 an exact half goes down steadily: 10.5
    // gives 10, and 10.6 gives 11.
    return (glm::floor(t.Apply(point) + 0.499f) - t.origin) / Vec2(t.x.x, t.y.y);
}

bool Painter::IsFaint() const {
    return _state.alpha < FaintShare || PixelScale() < FaintShare * _state.restScale;
}

// A new batch starts at the present end of `_indices`, so call this before adding the indices that
// belong to it. The reference lasts only until the next batch is added.
Painter::Batch& Painter::BatchFor(const Texture* texture) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _state.clip) {
        _batches.push_back({texture, _state.clip, _indices.size(), 0});
    }
    return _batches.back();
}

void Painter::DrawFan(std::span<const Corner> corners, const Sprite* sprite) {
    // A sprite without a texture is a picture still waiting to be drawn, or an empty one, and
    // paints nothing.
    if (corners.size() < 3 || (sprite && !sprite->texture)) return;
    const Sprite source = sprite ? *sprite : _atlas.White(_batches.empty() ? nullptr : _batches.back().texture);
    const auto first = static_cast<uint32_t>(_vertices.size());
    Box reach{Vec2(1e9f), Vec2(-1e9f)};
    for (const Corner& corner : corners) {
        const Vec2 pixel = _state.toPixels.Apply(corner.position);
        reach = {glm::min(reach.min, pixel), glm::max(reach.max, pixel)};
        _vertices.push_back(
            {pixel, source.uv.At(corner.uv), Premultiplied(corner.color, _state.alpha), _state.grey ? 1.0f : 0});
    }
    // Checked before BatchFor, so that a shape out of sight leaves no vertices and does not split
    // a batch.
    if (reach.Within(_state.clip).IsEmpty()) return _vertices.resize(first);

    BatchFor(source.texture).indexCount += 3 * (corners.size() - 2);
    // Four corners starting at vertex 10 give the triangles 10, 11, 12 and 10, 12, 13.
    for (uint32_t i = first + 2; i < _vertices.size(); ++i) _indices.insert(_indices.end(), {first, i - 1, i});
}

void Painter::DrawSprite(const Sprite& sprite, const Box& box, Gradient color, const Box& part) {
    const auto corner = [&](Vec2 at) { return Corner{box.At(at), at.y > 0 ? color.top : color.bottom, part.At(at)}; };
    DrawQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, &sprite);
}

void Painter::DrawSliced(const Sprite& sprite, const Box& box, Vec2 corner, Vec2 spriteCorner, Color tint) {
    // In a box 10 wide, corners of 8 are cut to 5 and meet in the middle. Their share of the
    // sprite stays whole, so they are squeezed, not cropped.
    corner = glm::min(corner, box.Size() / 2.0f);
    const Vec2 at[] = {box.min, box.min + corner, box.max - corner, box.max};
    const Vec2 uv[] = {Vec2(0), spriteCorner, 1.0f - spriteCorner, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box piece{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            const Box part{{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
            if (!piece.IsEmpty()) DrawSprite(sprite, piece, tint, part);
        }
    }
}

void Painter::Occlude(const Box& box) {
    constexpr float RoundingPixels = 0.25f;
    if (_state.alpha < 1 || !_state.toPixels.IsUpright()) return;
    // The clip has to cover the screen too, and an edge up to a quarter of a pixel short still
    // counts as covering.
    if (_state.toPixels.Apply(box).Within(_state.clip).Grown(RoundingPixels).Within(_screen) != _screen) return;
    Discard();
    _hidesScene = true;
}

void Painter::DrawPanel(const Box& box, const PanelStyle& style, Color tint) {
    if (box.IsEmpty() || !IsInSight(box.Grown(style.shadow * 2))) return;
    if (IsPlainRectangle(style)) return FillBox(box, {style.fill.top * tint, style.fill.bottom * tint});

    const Box snapped{Snap(box.min), Snap(box.max)};
    const PanelArt art(style, snapped.Size(), Detail());
    // The closure holds its own copy of `art`, since it may run on another thread after this call
    // has returned.
    const Sprite sprite =
        _atlas.FindApart(art.Key(), [art] { return GlyphImage{art.Render()}; }, {.canWait = IsFaint()});
    // Margin and corner are in sprite pixels, hence the division by detail to get units. A sprite
    // not yet drawn has size zero and makes the last fraction meaningless, but DrawFan drops it
    // before it can show.
    DrawSliced(sprite, snapped.Grown(art.Margin() / Detail()), art.Corner() / Detail(), art.Corner() / sprite.size,
               tint);
}

Sprite Painter::SpriteOf(const Image& image, Vec2 size) {
    if (image.texture) return Sprite::Whole(*image.texture);
    if (image.IsEmpty()) return {};
    Vec2 pixels = size * Detail();
    // Both sides shrink together, so 4800 by 1200 becomes 2400 by 600. The 1 prevents a division
    // by zero.
    pixels *= std::min(1.0f, LargestSpritePixels / std::max({pixels.x, pixels.y, 1.0f}));
    const glm::ivec2 whole = glm::max(glm::round(pixels), Vec2(1));
    // Its source is read here, on the main thread; drawing it at a size reads nothing else of the library.
    const ImageLibrary::Source* source = &Global<ImageLibrary>().Find(image);
    return _atlas.FindApart(SpriteKey(std::string_view(image.name), whole),
                            [source, whole] { return GlyphImage{ImageLibrary::Render(*source, whole)}; },
                            {.isSlow = true, .canWait = IsFaint()});
}

void Painter::DrawImage(const Image& image, const Box& box, Color tint) {
    if (image.IsEmpty() || box.IsEmpty() || !IsInSight(box)) return;
    const Vec2 shape = Global<ImageLibrary>().Shape(image);
    // A 2 by 1 shape in a box of 100 by 100 is scaled by 50, the smaller ratio, to 100 by 50.
    const Vec2 size = shape * std::min(box.Size().x / shape.x, box.Size().y / shape.y);
    const Box shown = Box::Around(box.Center(), size);
    const Vec2 corner = Snap(shown.min);
    // The size is rounded to whole pixels as SpriteOf rounds it, so at rest one sprite pixel falls
    // on one screen pixel.
    DrawSprite(SpriteOf(image, size), {corner, corner + glm::round(size * Detail()) / Detail()}, tint);
}

void Painter::FillBox(const Box& box, Gradient color) {
    const auto corner = [&](Vec2 at) { return Corner{box.At(at), at.y > 0 ? color.top : color.bottom}; };
    DrawQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::FillDisc(Vec2 center, float radius, Color color) {
    DrawPanel(Box::Around(center, Vec2(radius * 2)), PanelStyle::Flat(Color::White(), radius), color);
}

// The edge is smoothed by a fringe one pixel wide that fades out.
void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
    const size_t count = points.size();
    if (count < 3) return;
    float area = 0;
    for (size_t i = 0; i < count; ++i) {
        area += points[i].x * points[(i + 1) % count].y - points[i].y * points[(i + 1) % count].x;
    }
    // The signed area is positive for anticlockwise points. Taking its sign turns the offsets
    // outwards whichever way the points run.
    const float halfPixel = std::copysign(0.5f / PixelScale(), area);

    std::vector<Corner> inner;
    std::vector<Corner> outer;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = Perpendicular(points[i] - points[(i + count - 1) % count]);
        const Vec2 after = Perpendicular(points[(i + 1) % count] - points[i]);
        // Dividing by one plus the dot product moves both edges by exactly half a pixel at a
        // corner; for a right angle the divisor is 1. The floor of 0.3 keeps sharp points from
        // growing long spikes.
        const Vec2 outwards = (before + after) / std::max(1 + glm::dot(before, after), 0.3f) * halfPixel;
        inner.push_back({points[i] - outwards, color});
        outer.push_back({points[i] + outwards, color.WithAlpha(0)});
    }
    DrawFan(inner);
    for (size_t i = 0; i < count; ++i) DrawQuad({inner[i], outer[i], outer[(i + 1) % count], inner[(i + 1) % count]});
}

void Painter::FillSector(Vec2 center, float radius, float from, float to, Color color) {
    // One step for every 4 degrees, so a quarter turn takes 23 and a full one 90.
    const int steps = std::clamp(CeilToInt(std::abs(to - from) / 4), 1, 90);
    // With the centre first, DrawFan spreads its triangles from there, which fills sectors of more
    // than 180 degrees properly although they are not convex.
    std::vector<Vec2> points{center};
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center + radius * Direction(glm::radians(Lerp(from, to, static_cast<float>(i) / steps))));
    }
    FillPolygon(points, color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    constexpr int CapSteps = 6;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> points;
    // Half a circle around `to`, then half around `from`, make one anticlockwise outline whose
    // joins are the long sides. When both ends coincide it closes into a disc.
    for (const auto& [end, start] : {std::pair(to, heading - Pi / 2), std::pair(from, heading + Pi / 2)}) {
        for (int i = 0; i <= CapSteps; ++i) points.push_back(end + width / 2 * Direction(start + Pi * i / CapSteps));
    }
    FillPolygon(points, color);
}

}  // namespace tandix
