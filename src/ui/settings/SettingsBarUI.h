#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;

/// A button on the main page that drops down the vibration switch and "restore purchases".
class SettingsBarUI : public Widget {
public:
    /// The side of its square buttons, in layout units.
    static constexpr float ButtonSize = 130;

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
    Handle<ButtonWidget> _settingsButton;
    Handle<ButtonWidget> _vibrationButton;
    Handle<class Animator> _animator;
    static constexpr const char* _settingsContentOpenAnimKey = "SettingsAnimOpen";
    static constexpr const char* _settingsContentCloseAnimKey = "SettingsAnimClose";
    float _fadeStart = 0;  // the openness from which the playing state runs
    bool _isSettingsContentOpen = false;
};

}  // namespace tandix
