/*
 * Builds the update dialog and adapts it to the case at hand. BuildLayout keeps the title label
 * and the close button in handles and Init writes through both, so the layout must exist before
 * Init runs. Tapping update opens the store page and leaves the overlay showing.
 */
#include "core/config/UpdateBlockerUI.h"

#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "platform/sdk/AppStore.h"
#include "platform/ui/Ui.h"

namespace tandix {

void UpdateBlockerUI::BuildLayout() {
    FillParent();
    Add(Ground());
    auto* dialog =
        Add(Dialog("Update",
                   {
                       Prize(Icon::Update, 340),
                       Button("Update").Named("update").Pulse().OnTap(this, &UpdateBlockerUI::OnUpdateButtonClicked),
                   })
                .BindTitle(_updateText)
                .OnClose(this, &UpdateBlockerUI::OnCloseButtonClicked));
    _closeButton = &dialog->CloseButton();
}

void UpdateBlockerUI::Init(bool isUpdateRequired) {
    _closeButton->SetVisible(!isUpdateRequired);
    _updateText->SetText(isUpdateRequired ? "Update Required" : "Update Available");
}

void UpdateBlockerUI::OnUpdateButtonClicked() {
    PlayButtonClick();
    Service<AppStore>().OpenStorePage();
}

}  // namespace tandix
