// Views that lie outside the queue: none of them touches the backdrop or the active popup.

#include "platform/ui/Builder.h"
#include "ui/popup/CanvasRendererController.h"
#include "ui/popup/PopupController.h"
#include "ui/tutorial/TutorialMaskView.h"

namespace tandix {

void PopupController::ShowTutorialMaskView(const TutorialData& tutorialData) {
    LogRequest(__func__, __func__);
    if (!_tutorialMaskViewObject) _tutorialMaskViewObject = _newUICanvas->Add(View<TutorialMaskView>().Cover());
    _tutorialMaskViewObject->Show(tutorialData);
    _newUICanvas->Attach(*_tutorialMaskViewObject);
}

void PopupController::HideTutorialMaskView() {
    if (_tutorialMaskViewObject) _tutorialMaskViewObject->SetVisible(false);
}

// Behind popups that show 3D content the scene is their backdrop, so the dark layer stays clear meanwhile.
void PopupController::ChangeRenderMode(bool overlay) {
    if (_canvasRendererController) _canvasRendererController->ChangeRendererMode(overlay);
    if (_darkImage) _darkImage->SetAlpha(overlay ? 1 : 0);
}

Camera& PopupController::GetNewCamera() const {
    return _canvasRendererController->GetCamera();
}

ModelWidget& PopupController::GetNewCameraView() const {
    return _canvasRendererController->GetView();
}

}  // namespace tandix
