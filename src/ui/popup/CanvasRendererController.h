#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;
class Canvas;
class ModelWidget;
class Widget;

/// Switches the popup layer between lying straight over the scene, and lying over a background and the picture of a
/// camera of its own, for popups that show 3D content.
class CanvasRendererController : public Component {
public:
    /// Back to front.
    explicit CanvasRendererController(std::vector<Handle<Canvas>> canvasArray) : _canvasArray(std::move(canvasArray)) {}

    void ChangeRendererMode(bool overlay);
    Camera& GetCamera() const;
    /// What draws the camera's picture behind the popups; 3D content hangs under its stage.
    ModelWidget& GetView() const { return *_view; }

private:
    void OnCreate() override;

    std::vector<Handle<Canvas>> _canvasArray;
    Handle<Widget> _background;
    Handle<class ModelWidget> _view;
};

}  // namespace tandix
