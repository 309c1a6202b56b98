/*
 * Fits cameras, widgets and a collider to the screen or to a measured widget, each once in
 * OnCreate or OnStart, so later changes of size are not followed. Both camera scalers share a
 * lookup that passes over a camera of the other projection.
 */
#include "ui/adapters/ScreenAdapters.h"

#include <cmath>

#include "core/tasks/ZundCoroutineController.h"
#include "core/util/CommonUtil.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

/// Null when the node has no such camera, or the screen is not one to scale for.
Camera* CameraToScale(const Node& node, bool orthographic, bool onlyUltraWide) {
    Camera* camera = node.Find<Camera>();
    const bool applies =
        camera && camera->orthographic == orthographic && (!onlyUltraWide || CommonUtil::IsUltraWide());
    return applies ? camera : nullptr;
}

}  // namespace

void OrthographicCameraScaler::OnCreate() {
    // Size times aspect ratio stays at the multiplier: 10 gives 5 at an aspect of 2, and 20 at
    // 0.5.
    if (Camera* camera = CameraToScale(GetNode(), true, _scaleOnlyUltraWide))
        camera->orthographicSize = _scaleMultiplier / CommonUtil::AspectRatio();
}

void PerspectiveCameraScaler::OnCreate() {
    if (Camera* camera = CameraToScale(GetNode(), false, _scaleOnlyUltraWide)) {
        camera->fieldOfView = CalculateVerticalPerspectiveCameraFOV(_horizontalFOV, CommonUtil::AspectRatio());
    }
}

float PerspectiveCameraScaler::CalculateVerticalPerspectiveCameraFOV(float horizontalFOV, float aspectRatio) {
    // Height is width divided by aspect, and so are the half-angles' tangents: 90 degrees at 0.5
    // gives about 127.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalFOV) / 2) / aspectRatio));
}

void UltraWideScreenScaler::OnCreate() {
    if (!CommonUtil::IsUltraWide()) return;
    // For a 3000x1000 screen and a 1000x500 reference the ratios are 3 and 2. The smaller wins,
    // and a 1500x500 widget scaled by 2 fills the screen.
    const Vec2 room = Canvas::ScreenSize() / _referenceResolution;
    const float scale = std::min(room.x, room.y);
    Widget& widget = *GetNode().Find<Widget>();
    widget.SetAnchor(Anchor::Center, Anchor::Center);
    widget.SetSize(Canvas::ScreenSize() / scale);
    widget.SetScale(scale);
}

void SetBoxColliderSizeToRectSize::OnStart() {
    ZundCoroutineController::DoAfterFixedUpdate(
        {this, [this] { _resizeCollider(GetNode().Find<Widget>()->GetSize()); }});
}

void ResetRecttransformParentWidth::OnCreate() {
    Widget& widget = *GetNode().Find<Widget>();
    if (Widget* target = _targetRect ? _targetRect.Get() : widget.ParentWidget()) widget.SetWidth(target->GetSize().x);
}

}  // namespace tandix
