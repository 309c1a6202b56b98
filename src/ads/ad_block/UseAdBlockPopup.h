#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class ToggleSliderController;

/// The balance of ad-free time, with the switches for blocking and for its notice.
class UseAdBlockPopup : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnBlockAdsChanged(bool state);
    void OnNotificationsChanged(bool state);
    void OnAddMoreTimeButtonClicked();
    void OnAdBlockTimeUpdated();
    void DisableBlockingSwitch();

    Handle<LabelWidget> _adBlockTimeText;
    Handle<ToggleSliderController> _blockAdsButton;
    Handle<ToggleSliderController> _notificationsButton;
    Handle<Widget> _blockAdsButtonTarget;  // takes the taps on the switch while there is no time
    bool _blockAdsButtonState = false;     // as last chosen
    bool _notificationsButtonState = false;
};

}  // namespace tandix
