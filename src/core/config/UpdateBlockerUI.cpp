#include "core/config/UpdateBlockerUI.h"

#include "platform/sdk/AppStore.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {

void UpdateBlockerUI::BuildLayout() {
    FillParent();
    Add(Ground());
    auto* dialog =
        Add(Dialog("Update",
                   {
                       Prize(Icon::Update, 340),
                       Label().Bind(_explanation),
                       Button("Update").Named("update").Pulse().OnTap(this, &UpdateBlockerUI::OnUpdateButtonClicked),
                   })
                .BindTitle(_updateText)
                .OnClose(this, &UpdateBlockerUI::OnCloseButtonClicked));
    _closeButton = &dialog->CloseButton();
}

void UpdateBlockerUI::Init(bool isUpdateRequired) {
    _closeButton->SetVisible(!isUpdateRequired);
    _updateText->SetText(isUpdateRequired ? "Update Required" : "Update Available");
    _explanation->SetText(isUpdateRequired
                              ? "This version of Tandix is too old to play. Update it and carry on where you left off!"
                              : "A new version of Tandix is out. Get it now for the latest levels and events!");
}

void UpdateBlockerUI::OnUpdateButtonClicked() {
    PlayButtonClick();
    Service<AppStore>().OpenStorePage();
}

}  // namespace tandix
