/*
 * Shows and flips the stored switch of one kind of screen. The controller holds the truth: `Setup`
 * copies it into the checkbox, and a tap changes it there first, then reads it back for the
 * checkbox and the holder's callback.
 */
#include "ads/skip_its/UseSkipItsButton.h"

#include "ads/skip_its/SkipItsController.h"
#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void UseSkipItsButton::BuildLayout() {
    // The checkbox takes no input of its own; the whole pill is the tap target, so
    // `OnToggleClicked` handles each tap.
    const UiList parts = {
        Checkbox().NoInput().Scale(0.8f).Bind(_useSkipItsToggleEnabled),
        Label("Use Skip-Its", Theme::Heading).FontSize(42).SingleLine(),
        Picture(Icon::SkipIt).Size(84),
    };
    Tappable(Pill(parts).Gap(12).Padding({8, 0, 26, 0}))
        .Named("use-skip-its")
        .OnTap(this, &UseSkipItsButton::OnToggleClicked);
}

void UseSkipItsButton::Setup(UseSkipItLocations location, Callback<bool> onToggleClickedCallback) {
    const SkipItsController& skipIts = *Controllers().SkipItsController;
    _location = location;
    _onToggleClickedCallback = std::move(onToggleClickedCallback);
    _useSkipItsToggleEnabled->SetOn(skipIts.GetUseSkipItLocation(location));
    // Decided only here, so a balance that changes later needs another `Setup`.
    SetVisible(skipIts.GetShowSkipItsButton());
}

void UseSkipItsButton::OnToggleClicked() {
    SkipItsController& skipIts = *Controllers().SkipItsController;
    skipIts.OnUseSkipItToggleClicked(_location);
    const bool isOn = skipIts.GetUseSkipItLocation(_location);
    _useSkipItsToggleEnabled->SetOn(isOn, true);
    _onToggleClickedCallback(isOn);
}

}  // namespace tandix
