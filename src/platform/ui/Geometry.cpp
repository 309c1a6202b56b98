/*
 * Builds, combines and inverts 2D transforms held as two axes and an origin.
 */
#include "platform/ui/Geometry.h"

#include <cmath>

namespace tandix {

Affine Affine::From(Vec2 position, float radians, Vec2 scale) {
    // Skipping the sine and cosine keeps the cross terms at exactly zero, as IsUpright requires.
    if (radians == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Box Affine::Apply(const Box& box) const {
    const Vec2 size = box.Size();
    // Each axis adds its absolute reach, so a 2 x 1 box turned by a quarter becomes about 1 x 2.
    return Box::Around(Apply(box.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::operator*(const Affine& inner) const {
    // `inner` is applied first, so a parent's transform goes on the left.
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Dividing by a determinant near zero would give infinite or undefined values.
    if (std::abs(determinant) < 1e-10f) return {Vec2(0), Vec2(0), Vec2(1e9f)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

float Affine::Scale() const {
    return std::sqrt(glm::max(glm::dot(x, x), glm::dot(y, y)));
}

}  // namespace tandix
