/*
 * Turns the node's placement and the lens settings into matrices, and converts between world
 * points and screen pixels. PixelArea supplies the size for the aspect and for both conversions.
 * ScreenPointToRay undoes by hand what WorldToScreen does with the matrices, so a change to the
 * projection or lens shift must be made in both.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/RenderTarget.h"
#include "platform/runtime/Screen.h"

namespace tandix {

// Defined here because the header only declares RenderTarget, and destroying its unique_ptr needs
// the whole type.
Camera::Camera() = default;
Camera::~Camera() = default;

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->IsActiveAndEnabled() && !camera->_target && !camera->_subtree) return camera;
    }
    return nullptr;
}

TexturePtr Camera::DrawToTexture(int width, int height) {
    // From here on the aspect comes from the target, so call this before Frame.
    if (!_target) _target = std::make_unique<RenderTarget>();
    _target->Resize(width, height, RenderTarget::SmoothSamples);
    return _target->GetTexture();
}

void Camera::Frame(const std::vector<Vec3>& worldPoints, const Rect& area) {
    if (worldPoints.size() < 2 || area.IsEmpty()) return;
    const Mat4 view = ViewMatrix();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec3& point : worldPoints) {
        const Vec3 seen = view * Vec4(point, 1);
        // Perspective points are projected onto the plane one unit ahead. Holding the depth at the
        // near plane avoids dividing by zero or mirroring points behind the camera.
        const Vec2 projected = Vec2(seen) / (orthographic ? 1 : std::max(seen.z, nearClip));
        low = glm::min(low, projected);
        high = glm::max(high, projected);
    }
    const Vec2 shape(Aspect(), 1);
    // Half the view height each axis needs: a box 4 by 2 at aspect 2 needs 1 for both over the
    // full area, but 2 across if the area is half as wide.
    const Vec2 needed = (high - low) / (2.0f * area.Size() * shape);
    const float halfHeight = std::max({needed.x, needed.y, 1e-4f});
    if (orthographic) {
        orthographicSize = halfHeight;
    } else {
        fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    }
    // For the left half of the view the area's centre is -0.5, so a box already centred shifts by
    // -0.5.
    lensShift = area.Center() * 2.0f - 1.0f - (low + high) * 0.5f / (halfHeight * shape);
}

Rect Camera::PixelArea() const {
    if (_target) return Rect::FromCorners({0, 0}, {_target->Width(), _target->Height()});
    return Rect::FromCorners(viewport.Min() * Screen::Size(), viewport.Max() * Screen::Size());
}

float Camera::Aspect() const {
    const Rect area = PixelArea();
    return area.IsEmpty() ? 1 : area.width / area.height;
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    const Mat4 centred = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                      : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // Applied after the projection, the shift is scaled by w and so is the same at each depth once
    // divided.
    return glm::translate(Mat4(1), Vec3(lensShift, 0)) * centred;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Rect area = PixelArea();
    const Vec2 offCentre = ((point - area.Min()) / area.Size() * 2.0f - 1.0f - lensShift) * Vec2(Aspect(), 1);
    const Vec3 along = orthographic ? Vec3(0, 0, 1) : Vec3(offCentre * std::tan(glm::radians(fieldOfView / 2)), 1);
    const Vec3 start = orthographic ? Vec3(offCentre * orthographicSize, nearClip) : along * nearClip;
    const Quat rotation = GetNode().Rotation();
    return {GetNode().Position() + rotation * start, glm::normalize(rotation * along)};
}

Vec3 Camera::ScreenPointAtHeight(Vec2 point, float height) const {
    const Ray ray = ScreenPointToRay(point);
    // A level ray never crosses the plane, so the far distance stands in for a division by zero.
    return ray.At(ray.direction.y == 0 ? farClip : (height - ray.origin.y) / ray.direction.y);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
    const Rect area = PixelArea();
    return area.Min() + (Vec2(clip) / std::max(clip.w, 1e-4f) * 0.5f + 0.5f) * area.Size();
}

}  // namespace tandix
