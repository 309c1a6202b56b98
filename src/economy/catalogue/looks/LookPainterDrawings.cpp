/*
 * Paints a drawing by laying its shapes, in their order, onto one tilted page. The Page
 * constructor sizes the picture from the solid shapes; Stamp then places emoji and lettering, and
 * Fill colours a geometric shape pixel by pixel from the distance to its edge, which gives both
 * the soft outline and the bevel. Order matters: a shape that Fill cuts or paints with changes
 * only what was laid before it.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/Grid.h"
#include "economy/catalogue/looks/LookPainter.h"

namespace tandix {
namespace {

constexpr float PageSide = 100;

/// A drawing's page, tilted and scaled onto a picture.
class Page {
public:
    Page(const Drawing& drawing, int size) : _pixelsPerUnit(static_cast<float>(size) / PageSide) {
        const float angle = glm::radians(drawing.tiltDegrees);
        _right = Vec2(std::cos(angle), std::sin(angle));

        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high = -low;
        for (const DrawingShape& shape : drawing.shapes) {
            // Other modes add no room to the picture. Without a solid shape it stays empty.
            if (shape.mode != DrawingShape::Mode::Solid) continue;
            // PixelBounds still works with an origin of 0 here; the origin is set only after the
            // loop, to bring the lowest corner to 0.
            const auto [shapeLow, shapeHigh] = PixelBounds(shape);
            low = glm::min(low, shapeLow);
            high = glm::max(high, shapeHigh);
        }
        if (high.x < low.x) return;
        _origin = -low;
        _picture = Bitmap(static_cast<int>(high.x - low.x) + 1, static_cast<int>(high.y - low.y) + 1);
    }

    const Bitmap& Picture() const { return _picture; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    void Stamp(const Bitmap& stamp, const DrawingShape& shape) {
        // The position follows the tilt but the stamp itself stays upright. At a size of 160 a
        // unit is 1.6 pixels, so a radius of 20 makes the longer side 64.
        const Bitmap fitted = FittedTo(stamp, shape.radius * 2 * _pixelsPerUnit);
        const glm::ivec2 corner = glm::round(ToPixels(shape.points[0]) - Vec2(fitted.Width(), fitted.Height()) * 0.5f);
        _picture.Blend(fitted, corner.x, corner.y);
    }

    void Fill(const DrawingShape& shape, const Coat& coat) {
        // At least one unit and at least one pixel: a size of 50 has half a pixel per unit and so
        // a step of 2.
        const Distances distances(shape, std::max(1.0f, 1 / _pixelsPerUnit));
        const auto [low, high] = PixelBounds(shape);
        const glm::ivec2 first = glm::max(glm::ivec2(low), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(high), glm::ivec2(_picture.Width(), _picture.Height()) - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = ToUnits(Vec2(x, y) + 0.5f);
                const float distance = distances.At(point);
                // The distance is negative inside, so the edge gets 0.5 and a pixel centre half a
                // pixel inside gets 1.
                const float cover = std::min(0.5f - distance * _pixelsPerUnit, 1.0f);
                if (cover <= 0) continue;

                // The coat is looked up by position on the page, so a pattern runs on across
                // neighbouring shapes and tilts with them.
                Vec3 color = shape.color ? *shape.color : Shade(coat.At(point / PageSide), shape.shade);
                if (shape.mode == DrawingShape::Mode::Solid) color = Shade(color, Bevel(distances, point, -distance));
                Cover(_picture.At(x, y), color, cover, shape.mode);
            }
        }
    }

private:
    /// A shape's distances, worked out on a coarse grid only: they change too evenly to need it for each pixel.
    class Distances {
    public:
        Distances(const DrawingShape& shape, float step) : _step(step), _grid(2, 2) {
            const auto [low, high] = shape.Bounds();
            // Two steps of room here, and at least two at the far end through the 6 below, since
            // Bevel and the soft edge sample a little outside the bounds.
            _corner = low - 2 * step;
            const glm::ivec2 size = glm::ivec2(glm::max(high - low, 0.0f) / step) + 6;
            _grid = Grid(size.x, size.y);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) _grid.At(x, y) = shape.DistanceTo(_corner + Vec2(x, y) * step);
            }
        }

        float At(Vec2 point) const { return _grid.Sample((point - _corner) / _step); }

    private:
        float _step;
        Vec2 _corner{0};
        Grid _grid;
    };

    /// Light on the edges that face up and left, shade on the others, and a thin dark rim that parts the pieces.
    static float Bevel(const Distances& distances, Vec2 point, float depth) {
        constexpr float Width = 6;
        constexpr float RimWidth = 1.3f;
        if (depth >= Width) return 0;
        // The probe lies one unit up and left, so this is how much the distance grows that way: 1
        // on an edge that faces the light, -1 on the opposite one. At the very edge the results
        // are 0.34 - 0.3 = 0.04 and -0.2 - 0.3 = -0.5.
        const float facing = distances.At(point + Vec2(-0.6f, -0.8f)) + depth;
        const float edge = 1 - std::max(depth, 0.0f) / Width;
        return facing * edge * (facing > 0 ? 0.34f : 0.2f) - 0.3f * std::clamp(1 - depth / RimWidth, 0.0f, 1.0f);
    }

    static void Cover(Color32& pixel, const Vec3& color, float cover, DrawingShape::Mode mode) {
        const float below = static_cast<float>(pixel.a) / 255;
        if (mode == DrawingShape::Mode::Cut) {
            pixel.a = static_cast<uint8_t>(static_cast<float>(pixel.a) * (1 - cover));
        } else if (mode == DrawingShape::Mode::Paint) {
            pixel = ToPixel(glm::mix(ToRgb(pixel), color, cover), below);
        } else {
            // Over a clear pixel the share is cover / cover = 1, so nothing of its hidden colour
            // shows. Fill skips a cover of 0, which keeps the divisor above 0.
            const float alpha = cover + below * (1 - cover);
            pixel = ToPixel(glm::mix(ToRgb(pixel), color, cover / alpha), alpha);
        }
    }

    Vec2 ToPixels(Vec2 point) const {
        return _origin + (_right * point.x + Vec2(-_right.y, _right.x) * point.y) * _pixelsPerUnit;
    }

    // Undoes ToPixels: as the axes have length 1 and stand at right angles, projecting onto them
    // turns the tilt back.
    Vec2 ToUnits(Vec2 pixel) const {
        const Vec2 offset = (pixel - _origin) / _pixelsPerUnit;
        return {offset.x * _right.x + offset.y * _right.y, offset.y * _right.x - offset.x * _right.y};
    }

    std::pair<Vec2, Vec2> PixelBounds(const DrawingShape& shape) const {
        const auto [from, to] = shape.Bounds();
        Vec2 low = ToPixels(from);
        Vec2 high = low;
        for (const Vec2 corner : {to, Vec2(from.x, to.y), Vec2(to.x, from.y)}) {
            low = glm::min(low, ToPixels(corner));
            high = glm::max(high, ToPixels(corner));
        }
        return {low - 1.0f, high + 1.0f};
    }

    float _pixelsPerUnit;
    Vec2 _right{1, 0};
    Vec2 _origin{0};
    Bitmap _picture;
};

}  // namespace

Bitmap LookPainter::PaintDrawing(const Drawing& drawing, const Coat& coat, int size) {
    Page page(drawing, size);
    for (const DrawingShape& shape : drawing.shapes) {
        if (shape.form == DrawingShape::Form::Emoji) {
            page.Stamp(PaintEmoji(shape.text), shape);
        } else if (shape.form == DrawingShape::Form::Text) {
            // Drawn near its final size, and not below 12 pixels per em, before Stamp scales it to
            // the radius.
            const float em = std::max(shape.radius * 2.5f * page.PixelsPerUnit(), 12.0f);
            page.Stamp(Lettering(shape.text, em, shape.color.value_or(Shade(coat.color, shape.shade))), shape);
        } else {
            page.Fill(shape, coat);
        }
    }
    return CroppedToInk(page.Picture());
}

}  // namespace tandix
