/*
 * Shows links to the legal pages and the game's version, and brings the settings back when it
 * closes.
 */
#include "ui/generic/PrivacyPopup.h"

#include "core/settings/TextLinkController.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void PrivacyPopup::BuildLayout() {
    const auto link = [this](const char* caption, const char* linkId) {
        // Only the id is captured, as a pointer, so callers must pass text that outlives the
        // button, such as a literal.
        return Button(caption, Theme::Secondary).Width(660).OnTap(this, [linkId] {
            PlayClickButtonAudio();
            TextLinkController::OpenLink(linkId);
        });
    };
    const UiList content = {
        Picture(Icon::Shield).Size(260).Bob(),
        link("Privacy Policy", "PRIVACY").Named("privacy"),
        link("Terms of Service", "TERMS").Named("terms"),
        Label("Game Version: " + Application::Version(), Theme::Caption),
    };
    Add(Dialog("Privacy", content).OnClose(this, &PrivacyPopup::OnCloseButtonClicked));
}

void PrivacyPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    // The follow-up captures nothing, so it does not depend on this popup still existing.
    ClosePopup(false, [] { Popups().ShowSettingsPopup(); });
}

}  // namespace tandix
