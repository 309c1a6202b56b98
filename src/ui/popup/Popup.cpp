/*
 * Takes a popup from its record to its close. The record is stored before the layout is arranged,
 * Show reads its flags and starts the entrance, and Hide plays the way out and reports back.
 * ClosePopup does not hide anything itself: it hands over to the popup controller, which calls
 * Hide and picks what comes next.
 */
#include "ui/popup/Popup.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/ButtonSound.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void Popup::ArrangePopupInternal(std::shared_ptr<PopupArgs> popupArgs) {
    PropertyArgs = std::move(popupArgs);
    ArrangePopup();
}

void Popup::Show() {
    _scale = !PropertyArgs->ShowWithoutScale;
    _fade = !PropertyArgs->ShowWithoutFade;
    // Subscribed on the first Show only, or a second one would poll the key twice a frame.
    if (!std::exchange(_isShown, true)) Application::Frame().OnBeforeUpdate.Add(this, &Popup::PollBackKey);
    OnPopupInit();
    AnimateIn();
}

void Popup::ShowFromHidden() {
    AnimateIn();
}

void Popup::AnimateIn() {
    _isHidden = false;
    _shownInFrame = Time::Frame();
    SetBlocksInput(true);
    _scaleTween.Kill();
    _fadeTween.Kill();

    SetAlpha(_fade ? 0 : 1);
    if (_fade) _fadeTween = TweenAlpha(1, ShowSeconds).Ease(Ease::OutQuad).Unscaled();
    // Without scaling the hook runs inside this call. It also runs after a return from the stack,
    // so overrides must bear repeats.
    if (!_scale) return OnPopupScaleCompleted();
    _scaleTween =
        TweenScale(1, ShowSeconds).Ease(Ease::OutQuad).Unscaled().OnComplete(this, &Popup::OnPopupScaleCompleted);
}

void Popup::Hide(Action onComplete, bool destroy) {
    _isHidden = true;
    SetBlocksInput(false);
    OnPopupHideStarted();
    _scaleTween.Kill();
    _fadeTween.Kill();
    if (_scale) _scaleTween = TweenScale(0, HideSeconds).Ease(Ease::InQuad).Unscaled();

    // The callback comes before Remove and so still finds the popup. Without a fade all this
    // happens inside Hide, so callers set their state first.
    const auto finish = [this, onComplete, destroy] {
        onComplete();
        if (destroy) Remove();
    };
    if (!_fade) return finish();
    _fadeTween = TweenAlpha(0, HideSeconds).Ease(Ease::InQuad).Unscaled().OnComplete(this, finish);
}

void Popup::ClosePopup(bool closeDark, Action onClose) {
    if (std::exchange(_isPopupAlreadyClosed, true)) return;
    Popups().ClosePopup(*this, closeDark, onClose ? onClose : PropertyArgs->OnPopupClose);
}

// A press that brought this popup up is not meant for it, and one that closes it at once is not for the scene below.
// A popup that takes no touches, while what it asked for is under way, takes no back key either.
void Popup::PollBackKey() {
    const bool isListening = !_isHidden && !_isPopupAlreadyClosed && IsActiveAndEnabled() && IsInteractable();
    // TakeKey is asked last, so a popup that is not listening leaves the key alone. Shown in frame
    // 120, it first answers in 121.
    if (isListening && Time::Frame() > _shownInFrame && Input::TakeKey(Key::Back)) OnHandleBackButton();
}

void Popup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup();
}

void Popup::PlayClickButtonAudio() {
    PlayButtonClick();
}

void Popup::CrashlyticsLog(const std::string& message) {
    PopupController::CrashlyticsLog(message);
}

AnalyticsController* Popup::GetAnalyticsController() {
    const ControllerManager* registry = ControllerManager::Instance();
    return registry ? registry->AnalyticsController : nullptr;
}

Task Popup::InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke) {
    co_await Seconds(waitTime);
    actionToInvoke();
}

}  // namespace tandix
