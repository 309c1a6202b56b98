/*
 * Draws a picture into its padded bounds and tells whether a given point of it hides what lies
 * behind. Draw and IsOpaqueAt both work out where on the widget the picture lands (`box`) and
 * which part of it lands there (`part`, in 0..1 coordinates with y up). The two must keep to the
 * same fitting rules, or the answer would no longer match what is on screen.
 */
#include "platform/ui/widgets/PictureWidget.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/ui/draw/ImageLibrary.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float DefaultSide = 120;
constexpr float OpacitySamplePixels = 64;  // along the longer side of the copy in which opacity is looked up

// A small copy of each named picture is enough to tell where it lets the ground through.
float AlphaAt(const Image& image, Vec2 shape, Vec2 uv) {
    // Keyed by name alone and kept for the life of the program: a picture is rendered on its first
    // lookup, and later lookups reuse that copy.
    static std::unordered_map<std::string, Bitmap> copies;
    auto [copy, isNew] = copies.try_emplace(image.name);
    if (isNew) {
        // A shape of 200x50 is scaled by 64/200 to 64x16. The lower bound of 1 keeps a very thin
        // picture from rounding to no pixels.
        const Vec2 pixels = glm::max(glm::round(shape * (OpacitySamplePixels / std::max(shape.x, shape.y))), Vec2(1));
        copy->second = Global<ImageLibrary>().Render(image, glm::ivec2(pixels));
    }
    const Bitmap& bitmap = copy->second;
    if (bitmap.IsEmpty()) return 0;
    // A uv of exactly 1 would give a column one past the last, so it is clamped back.
    const int x = std::clamp(static_cast<int>(uv.x * bitmap.Width()), 0, bitmap.Width() - 1);
    const int y =
        std::clamp(static_cast<int>((1 - uv.y) * bitmap.Height()), 0, bitmap.Height() - 1);  // rows from the top
    return bitmap.At(x, y).a / 255.0f;
}

// Fills the clockwise sweep with a triangle fan around the centre. Dividing a direction by its
// larger component pushes it out to the edge of the square, whose corners lie at 1/8, 3/8, 5/8 and
// 7/8 of a turn. For 0.5 the rim is top middle, top right, bottom right, bottom middle. Without
// the corner points the fan would cut straight across them.
void DrawRadial(Painter& painter, const Sprite& sprite, const Box& box, float amount, Color tint) {
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return Painter::Corner{box.At(uv), tint, uv};
    };
    std::vector<Painter::Corner> fan{{box.Center(), tint, Anchor::Center}, onEdge(0)};
    for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(amount));
    painter.DrawFan(fan, &sprite);
}

}  // namespace

void PictureWidget::SetImage(Image image) {
    if (image == _image) return;
    _image = std::move(image);
    // With just one side given, the other follows the picture's shape, so a new picture can change
    // the layout.
    if (Rules().width.has_value() != Rules().height.has_value()) Invalidate();
}

Tween PictureWidget::TweenFill(float to, float seconds) {
    return Tween::To(this, [this] { return _fill; }, [this](float amount) { _fill = amount; }, to, seconds);
}

bool PictureWidget::IsOpaqueAt(Vec2 local) const {
    // A texture, a sliced or partly filled picture and a translucent tint count as see-through
    // without a look at the pixels.
    if (_image.IsEmpty() || _image.texture || _slice > 0 || _fill < 1 || _tint.a < OpaqueAlpha) return false;
    const Box area = Rules().padding.Shrink(Bounds());
    if (area.IsEmpty() || !area.Contains(local)) return false;
    const Vec2 shape = Global<ImageLibrary>().Shape(_image);
    const Vec2 ratio = area.Size() / shape;
    // Where the point falls on the picture, from 0 to 1 across it, y up, as it is drawn.
    Box box = area;
    Box part{Vec2(0), Vec2(1)};
    // For a 200x100 area and a square picture of 100, Contain gives a 100x100 box in the middle,
    // while Cover scales the picture to 200x200 and shows its height from 0.25 to 0.75.
    if (_fit == PictureFit::Contain) box = Box::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
    if (_fit == PictureFit::Cover)
        part = Box::Around(Anchor::Center, area.Size() / (shape * std::max(ratio.x, ratio.y)));
    const Vec2 uv = part.At((local - box.min) / box.Size());
    // Under Contain, the strips beside the picture fall outside 0..1.
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return false;
    return AlphaAt(_image, shape, uv) >= OpaqueAlpha;
}

Measurement PictureWidget::MeasureContent(float widthLimit) {
    // An unbounded limit is no width to scale by, so a filling width counts only when the limit is
    // finite.
    const bool hasWidth = Rules().width || (Rules().fillWidth && !Rules().fillHeight && widthLimit != Unbounded);
    if (!hasWidth && !Rules().height) return {.size = Vec2(DefaultSide), .squeezable = true};
    const Vec2 shape = Global<ImageLibrary>().Shape(_image);
    // A given height wins over the width: a 200x100 picture at height 50 is scaled by 0.5 to
    // 100x50.
    return {.size = shape * (Rules().height ? *Rules().height / shape.y : widthLimit / shape.x), .squeezable = true};
}

void PictureWidget::Draw(Painter& painter) {
    const Box area = Rules().padding.Shrink(Bounds());
    // Written as a negation so that a NaN fill draws nothing as well.
    if (_image.IsEmpty() || area.IsEmpty() || !(_fill > 0) || !painter.IsInSight(area)) return;
    // At three corners' size, each third of the sprite is one corner large, so corners keep their
    // scale. Slicing comes before fit and fill, which have no effect on it.
    if (_slice > 0)
        return painter.DrawSliced(painter.SpriteOf(_image, Vec2(_slice * 3)), area, Vec2(_slice), Vec2(1 / 3.0f),
                                  _tint);
    if (_fit == PictureFit::Contain && _fill >= 1) return painter.DrawImage(_image, area, _tint);

    const Vec2 shape = Global<ImageLibrary>().Shape(_image);
    const Vec2 ratio = area.Size() / shape;
    // For Stretch this only sets the size the sprite is asked for, as the box stays the whole
    // area.
    const Vec2 size = shape * (_fit == PictureFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    const Sprite sprite = painter.SpriteOf(_image, size);
    Box box = _fit == PictureFit::Contain ? Box::Around(area.Center(), size) : area;
    Box part = Box::Around(Anchor::Center, _fit == PictureFit::Cover ? area.Size() / size : Vec2(1));
    if (_fill < 1 && _fillMode == FillMode::Radial) return DrawRadial(painter, sprite, box, _fill, _tint);

    Vec2 shown(1);
    shown[_fillMode == FillMode::Vertical ? 1 : 0] = Clamp01(_fill);
    // The box and the part are cut at the same fraction, so a partial fill reveals the picture
    // instead of squeezing it.
    box.max = box.At(shown);
    part.max = part.At(shown);
    painter.DrawSprite(sprite, box, _tint, part);
}

}  // namespace tandix
