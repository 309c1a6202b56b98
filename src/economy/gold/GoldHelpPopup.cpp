/*
 * Shows how much gold the team sent and leaves the payment to the OnClaim callback in its args,
 * which the claim button runs before it closes the popup.
 */
#include "economy/gold/GoldHelpPopup.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void GoldHelpPopup::ArrangePopup() {
    const UiList content = {
        Prize(Icon::Gold3, 380),
        Label(std::to_string(Args<GoldHelpPopupArgs>().GoldHelp), Theme::Huge),
        Label("Your team mates sent you gold while you were away!"),
        Button("Claim").Shine().Named("claim").OnTap(this, &GoldHelpPopup::OnClaimButtonClicked),
    };
    Add(Dialog("Team Gift", content).OnClose(this, &GoldHelpPopup::OnCloseButtonClicked));
}

void GoldHelpPopup::OnClaimButtonClicked() {
    PlayClickButtonAudio();
    Args<GoldHelpPopupArgs>().OnClaim();
    ClosePopup();
}

}  // namespace tandix
