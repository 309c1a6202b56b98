#pragma once

#include <memory>
#include <string>

#include "platform/ui/Widget.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// The base of every screen shown over a scene. It fills its container.
///
/// A popup is created (`BuildLayout`), arranged with its record (`ArrangePopup`), shown, and only then started
/// (`OnStart`). Layout that depends on the record can be added in `ArrangePopup`.
class Popup : public Widget {
public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float HideSeconds = 0.2f;

    std::shared_ptr<PopupArgs> PropertyArgs;

    void ArrangePopupInternal(std::shared_ptr<PopupArgs> popupArgs);
    void Show();
    void ShowFromHidden();
    /// From here on it takes no input. Without a fade `onComplete` runs at once.
    void Hide(Action onComplete, bool destroy);

    /// Closes it, once. `onClose`, or else the record's `OnPopupClose`, runs after the hide, while the popup still
    /// exists. `closeDark` false keeps the backdrop for a popup that the callback opens.
    virtual void ClosePopup(bool closeDark = true, Action onClose = {});

    bool IsClosed() const { return _isPopupAlreadyClosed; }
    /// Its entrance is over, and it is neither hidden nor closing.
    bool IsFullyShown() const { return _isShown && !_isHidden && !_scaleTween.IsActive(); }

protected:
    /// The record, as the type that this popup's entry point takes.
    template <class Record = PopupArgs>
    Record& Args() const {
        return static_cast<Record&>(*PropertyArgs);
    }

    virtual void ArrangePopup() {}
    virtual void OnPopupInit() {}
    virtual void OnPopupScaleCompleted() {}
    virtual void OnPopupHideStarted() {}
    /// The click sound, then `ClosePopup()`.
    virtual void OnCloseButtonClicked();
    virtual void OnHandleBackButton() {}

    static void PlayClickButtonAudio();
    static void CrashlyticsLog(const std::string& message);
    static class AnalyticsController* GetAnalyticsController();
    /// In game time.
    static Task InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke);

private:
    void AnimateIn();
    void PollBackKey();

    Tween _scaleTween, _fadeTween;
    bool _isPopupAlreadyClosed = false;
    bool _isShown = false;
    bool _isHidden = false;
    bool _scale = true;
    bool _fade = true;
    int64_t _shownInFrame = 0;
};

}  // namespace tandix
