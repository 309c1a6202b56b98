/*
 * Builds a one-button dialog whose picture, word and colours follow the success flag in the
 * popup's arguments. The OK button, the dialog's close control and the back button share one
 * handler, so they leave alike.
 */
#include "economy/purchase/PurchaseResponsePopup.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void PurchaseResponsePopup::ArrangePopup() {
    const bool isSuccess = Args<PurchaseResponsePopupArgs>().IsPurchaseSuccess;
    const Swatch& hue = isSuccess ? Theme::Green : Theme::Red;
    const UiList content = {
        isSuccess ? Prize(Icon::CheckGreen, 280) : Ui(Picture(Icon::CrossRed).Size(280)),
        Label(isSuccess ? "SUCCESS" : "FAIL", hue.Text(96).Colored({hue.light, hue.base})),
        Button("OK").Named("continue").OnTap(this, &PurchaseResponsePopup::OnCloseButtonClicked),
    };
    Add(Dialog("Purchase", content).OnClose(this, &PurchaseResponsePopup::OnCloseButtonClicked));
}

}  // namespace tandix
