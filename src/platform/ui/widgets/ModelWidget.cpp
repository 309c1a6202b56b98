#include "platform/ui/widgets/ModelWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float FieldOfView = 28;
constexpr float Air = 1.35f;
constexpr Vec3 Gaze{0, -0.26f, 0.966f};
constexpr float LargestPicture = 2048;  // pixels along either side

}  // namespace

// The set hangs outside the widget's node, whose offset and scale are not meant for the 3D world.
void ModelWidget::BuildLayout() {
    SetSize(Vec2(400));
    _set = Scenes::PersistentRoot().AddChild("ModelSet");
    _set->SetActive(false);
    _stage = _set->AddChild("Stage");
    _camera = _set->Spawn<Camera>("Camera");
    _camera->fieldOfView = FieldOfView;
    _camera->ShowOnly(_stage);
    _picture = _camera->DrawToTexture(1, 1);
    Frame(1);
}

void ModelWidget::Frame(float extent) {
    const float distance = extent * Air / 2 / std::tan(glm::radians(FieldOfView / 2));
    _camera->GetNode().SetLocalPosition(-Gaze * distance);
    _camera->GetNode().SetLocalRotation(LookRotation(Gaze));
    _camera->nearClip = distance / 10;
    _camera->farClip = distance * 10;
}

void ModelWidget::OnEnable() {
    if (_set) _set->SetActive(true);
}

// A picture the size of the screen takes tens of megabytes with its samples and depth; a hidden view keeps a pixel,
// and draws its picture again at its size when it is next shown.
void ModelWidget::OnDisable() {
    if (_set) _set->SetActive(false);
    if (_camera) _camera->DrawToTexture(1, 1);
    _pixels = glm::ivec2(0);
}

void ModelWidget::OnDestroy() {
    if (_set) _set->Destroy();
}

void ModelWidget::OnLateUpdate() {
    // Shrunk evenly to fit the largest picture, so that what it shows keeps its proportions.
    const Vec2 wanted = GetSize() * Canvas::PixelsPerUnit() * _oversampling;
    const float fit = std::min(1.0f, LargestPicture / std::max({wanted.x, wanted.y, 1.0f}));
    const glm::ivec2 pixels = glm::max(wanted * fit, Vec2(1));
    if (std::exchange(_pixels, pixels) != pixels) _camera->DrawToTexture(pixels.x, pixels.y);
}

void ModelWidget::Draw(Painter& painter) {
    // A backdrop paints every pixel of the picture, so nothing below it shows.
    const std::optional<Backdrop>& backdrop = _camera->backdrop;
    const bool isWholeView = _camera->viewport.Min() == Vec2(0) && _camera->viewport.Max() == Vec2(1);
    if (backdrop && backdrop->top.a >= 1 && backdrop->bottom.a >= 1 && isWholeView) painter.Occlude(Bounds());
    painter.DrawSprite(Sprite::Whole(*_picture), Bounds(), Color::White());
}

}  // namespace tandix
