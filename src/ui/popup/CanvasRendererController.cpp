#include "ui/popup/CanvasRendererController.h"

#include "platform/ui/Ui.h"

namespace tandix {

void CanvasRendererController::OnCreate() {
    _background = Canvas::Create(GetNode(), CanvasLayer::Popups - 1, "Background");
    _background->Add(Ground());
    _view = _background->Add(Model3D().Cover());
    // It is shown still and whole, and multisampled: a larger picture would only cost more fill.
    _view->SetOversampling(1);
    ChangeRendererMode(true);
}

// The canvases keep to the popups' layer in both modes, so that toasts and system screens stay above them.
void CanvasRendererController::ChangeRendererMode(bool overlay) {
    int order = CanvasLayer::Popups;
    for (Canvas* canvas : _canvasArray) {
        if (canvas) canvas->SetSortOrder(order);
        ++order;
    }
    if (_background) _background->SetVisible(!overlay);
}

Camera& CanvasRendererController::GetCamera() const {
    return _view->GetCamera();
}

}  // namespace tandix
