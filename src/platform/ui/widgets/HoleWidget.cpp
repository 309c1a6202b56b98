/*
 * Paints darkness around a rounded hole and lets touches through the hole's rectangle. Drawing and
 * the touch test both take the hole from LocalHole, so they agree while it follows a widget or is
 * scaled. The dark is two rings of quads around the hole's outline: a soft one, then a solid one
 * far past the bounds.
 */
#include "platform/ui/widgets/HoleWidget.h"

#include <cmath>

#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr int CornerSteps = 10;
constexpr float Feather = 26;
/// The dark reaches past any notch, even when the parent is the safe area.
constexpr float Reach = 6000;

}  // namespace

HoleWidget::HoleWidget() {
    FillParent();
    EditRules().floating = true;
}

void HoleWidget::SetHole(const Box& area, float radius) {
    // A target left in place would overwrite the area at the next LocalHole.
    _target = nullptr;
    _area = area;
    _radius = radius;
}

void HoleWidget::Follow(Widget& target, float margin, float radius) {
    _target = target;
    _margin = margin;
    _radius = radius;
}

Box HoleWidget::LocalHole() {
    if (_target) _area = _target->CanvasBox().Grown(_margin);
    return Box::Around(CanvasToLocal(_area.Center()), _area.Size() * _holeScale);
}

bool HoleWidget::IsSolidAt(Vec2 local) {
    return !_touchesPass || !LocalHole().Contains(local);
}

void HoleWidget::Draw(Painter& painter) {
    const Box hole = LocalHole();
    if (hole.IsEmpty()) return painter.FillBox(Bounds().Grown(Reach), Theme::Dim);
    // Capped at half the shorter side, or the core would turn inside out: a hole of 200 by 100
    // with radius 80 gets 50, and its ends become half circles.
    const float radius = std::min({_radius * _holeScale, hole.Size().x / 2, hole.Size().y / 2});
    const Box core = hole.Grown(-radius);

    std::vector<std::pair<Vec2, Vec2>> rim;  // points and their normals
    const Vec2 corners[] = {Anchor::TopRight, Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CornerSteps; ++step) {
            // Each corner sweeps a quarter turn in steps of 9 degrees, counterclockwise from the
            // right, so the corners must stay in this order for the points to form one outline.
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / CornerSteps) * Pi / 2;
            const Vec2 normal(std::cos(angle), std::sin(angle));
            rim.emplace_back(core.At(corners[corner]) + normal * radius, normal);
        }
    }
    for (size_t i = 0; i < rim.size(); ++i) {
        const auto at = [&](size_t index, float distance) {
            // The modulo joins the last point to the first and closes the ring.
            const auto& [point, normal] = rim[index % rim.size()];
            return Painter::Corner{point + normal * distance, distance > 0 ? Theme::Dim : Theme::Dim.WithAlpha(0)};
        };
        painter.DrawQuad({at(i, 0), at(i, Feather), at(i + 1, Feather), at(i + 1, 0)});
        painter.DrawQuad({at(i, Feather), at(i, Reach), at(i + 1, Reach), at(i + 1, Feather)});
    }
}

}  // namespace tandix
