/*
 * Shows a header and a confirm button taken from the popup's arguments. Either way out hands the
 * caller's matching action to ClosePopup instead of running it here.
 */
#include "ui/generic/GenericConfirmPopup.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void GenericConfirmPopup::ArrangePopup() {
    const auto& args = Args<GenericConfirmPopupArgs>();
    const UiList content = {
        Picture(Icon::Support).Size(240).Bob(),
        Button(args.ConfirmText).Named("confirm").OnTap(this, &GenericConfirmPopup::OnConfirmButtonClicked),
    };
    Add(Dialog(args.Header, content).OnClose(this, &GenericConfirmPopup::OnCloseButtonClicked));
}

void GenericConfirmPopup::OnConfirmButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, Args<GenericConfirmPopupArgs>().OnConfirm);
}

// The dialog's close control and the back key both end here, so both count as cancelling.
void GenericConfirmPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, Args<GenericConfirmPopupArgs>().OnCancel);
}

}  // namespace tandix
