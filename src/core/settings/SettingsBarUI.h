#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;

/// A gear button that drops down the vibration switch and "restore purchases".
class SettingsBarUI : public Widget {
public:
    void OnSettingsButtonClicked();
    /// Closes the drop-down without its animation.
    void HideSettingsContent();
    void InitializeVariables();

private:
    void BuildLayout() override;
    void OnStart() override { InitializeVariables(); }
    void OnVibrationStatusChangeButtonClicked();
    void OnRestorePurchaseButtonClicked();
    void ArrangeVibrationImage();
    /// From 0, closed, to 1.
    void SetOpenness(float openness);

    Handle<Widget> _content;
    Handle<ButtonWidget> _vibrationButton;
    Tween _slide;
    bool _isSettingsContentOpen = false;
};

}  // namespace tandix
