/*
 * Tells the player that gold is short and offers a way to the store.
 */
#include "ui/generic/NoGoldWarningPopup.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void NoGoldWarningPopup::BuildLayout() {
    const UiList content = {
        Prize(Icon::Gold3),
        Label("You need more gold for that."),
        Button("Store", Theme::Pay)
            .WithIcon(Icon::TabStore)
            .Named("store")
            .OnTap(this, &NoGoldWarningPopup::OnStoreButtonClicked),
    };
    Add(Dialog("Not Enough Gold", content).OnClose(this, &NoGoldWarningPopup::OnCloseButtonClicked));
}

// Closing comes first, so the store is asked for only after this popup has been told to go.
void NoGoldWarningPopup::OnStoreButtonClicked() {
    OnCloseButtonClicked();
    Popups().TriggerOpenStore();
}

}  // namespace tandix
