#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// An on/off switch whose handle slides across, and which reports the change once it has arrived.
class ToggleSliderController : public Widget {
public:
    static constexpr float AnimationTime = 0.15f;
    static constexpr float MinPos = -110;
    static constexpr float MaxPos = 110;

    /// Until this has been called, taps are ignored.
    void Setup(bool value, Callback<bool> onToggleClicked);
    void Shutdown();
    /// At once, and without the callback.
    void SetToggleValue(bool value);
    bool ToggleValue() const { return _toggleValue; }
    void OnHandleClicked();

private:
    void BuildLayout() override;
    void OnArrived();

    Callback<bool> _onToggleClickedCallback;
    Handle<Widget> _bgOn, _bgOff, _handle;
    bool _toggleValue = false;
    bool _isSetup = false;
};

}  // namespace tandix
