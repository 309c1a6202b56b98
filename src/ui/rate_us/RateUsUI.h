#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class PictureWidget;

/// The five-star question after a won level. Add it to a canvas of the level: it covers that, and is hidden until
/// asked.
class RateUsUI : public Widget {
public:
    /// However it is answered, only `onClose` runs.
    void ShowRateUsUI(Action onRateButtonClicked, Action onLaterButtonClicked, Action onClose);
    void HideRateUsUI();
    void OnStarButtonClicked(int starAmount);
    void OnRateButtonClicked();
    void OnLaterButtonClicked();
    /// Opens a feedback mail to support.
    static void SendMail();

private:
    void BuildLayout() override;
    void OnUpdate() override;
    void SetStars(int starAmount);

    Handle<Widget> _rateButton;
    std::vector<Handle<PictureWidget>> _fillStars;
    Action _onClose;
    int _currentStarAmount = 0;
};

}  // namespace tandix
