/*
 * Shows the nickname and level of the other account and ties each of the two buttons to one action
 * from the args. Both go through Answer, and the back key counts as keeping the current account.
 * While waiting, a spinner shows and the popup takes no input.
 */
#include "ui/account/SwitchAccountPopup.h"

#include <fmt/core.h>

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void SwitchAccountPopup::ArrangePopup() {
    const auto& args = Args<SwitchAccountPopupArgs>();
    const UiList player = {
        Label(args.SwitchNickname, Theme::Strong).Plain().SingleLine().AlignLeft().FillWidth(),
        Label(fmt::format("Level {}", args.SwitchLevel)).AlignLeft().FillWidth(),
    };
    const UiList content = {
        Picture(Icon::Cloud).Size(220).Bob(),
        Label("This account already has\na saved game."),
        Card({Picture(Icon::Avatar).Size(150), Column(player).Gap(4).Grow()}).Horizontal().FillWidth(),
        Label("Switching replaces the\nprogress on this device.", Theme::Caption),
        Button("Switch").Width(520).Named("switch").OnTap(this, &SwitchAccountPopup::OnSwitchAccountClicked),
        Button("Keep Current", Theme::Secondary)
            .Width(520)
            .Named("keep")
            .OnTap(this, &SwitchAccountPopup::OnNotSwitchAccountClicked),
    };
    Add(Dialog("Switch Account?", content));
    Add(Spinner().Pin(Anchor::Center).Hidden().Bind(_preloader));
}

void SwitchAccountPopup::OnSwitchAccountClicked() {
    Answer(Args<SwitchAccountPopupArgs>().OnSwitchAccount);
}

void SwitchAccountPopup::OnNotSwitchAccountClicked() {
    Answer(Args<SwitchAccountPopupArgs>().OnNotSwitchAccount);
}

// The choice is a reference into the popup's args, so it runs before ClosePopup. An action that
// calls ShowPreloader therefore still finds the popup open.
void SwitchAccountPopup::Answer(const Action& choice) {
    PlayClickButtonAudio();
    choice();
    ClosePopup();
}

void SwitchAccountPopup::SetWaiting(bool isWaiting) {
    _preloader->SetActive(isWaiting);
    SetInteractable(!isWaiting);
}

}  // namespace tandix
