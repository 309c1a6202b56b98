#pragma once

#include "ads/skip_its/UseSkipItLocations.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ToggleWidget;

/// The switch under a video button by which a skip-it pays instead. It shows only while the player has skip-its.
class UseSkipItsButton : public Widget {
public:
    void Setup(UseSkipItLocations location, Callback<bool> onToggleClickedCallback);

private:
    void BuildLayout() override;
    void OnToggleClicked();

    UseSkipItLocations _location = UseSkipItLocations::StarMultiplierPopup;
    Callback<bool> _onToggleClickedCallback;
    Handle<ToggleWidget> _useSkipItsToggleEnabled;
};

}  // namespace tandix
