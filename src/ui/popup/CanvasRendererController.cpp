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

// Both modes keep the canvases in the popups' layer, so that toasts and system screens stay above them; within it
// they take orders 100, 101 ... drawn straight over the scene, and 1001, 1002 ... over the background and the camera's
// picture. The camera draws only while its picture is shown.
void CanvasRendererController::ChangeRendererMode(bool overlay) {
    const int first = overlay ? 100 : 1001;
    for (size_t i = 0; i < _canvasArray.size(); ++i) {
        Canvas* canvas = _canvasArray[i];
        if (!canvas) continue;
        canvas->SetSortOrder(CanvasLayer::Popups);
        canvas->SetOrderInLayer(first + static_cast<int>(i));
    }
    if (_background) _background->SetVisible(!overlay);
}

Camera& CanvasRendererController::GetCamera() const {
    return _view->GetCamera();
}

}  // namespace tandix
