/*
 * Offers a skip-it or the video and hands the choice back through the popup's arguments. The
 * skip-it is spent here, before `OnSkipItUsed` is passed on, so the opener has only to grant the
 * reward. Watching is left to the opener entirely.
 */
#include "ads/skip_its/SkipItsPopup.h"

#include "ads/skip_its/SkipItsController.h"
#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {

std::string SkipItsPopup::SkipItsText() {
    return fmt::format("You have {} ", InlinePicture(Icon::SkipIt));
}

void SkipItsPopup::BuildLayout() {
    // The balance, the badge and the grey state are all read once, while the layout is built.
    const SkipItsController& skipIts = *Controllers().SkipItsController;
    const UiList content = {
        Prize(Icon::SkipIt, 280),
        Label("Use a Skip-It and get your reward right away!"),
        Well({Label(SkipItsText() + std::to_string(skipIts.GetSkipIts()), Theme::Strong)}),
        Button("Skip It!")
            .WithIcon(Icon::SkipIt)
            .Width(600)
            .Shine()
            .Named("skip-it")
            .With(Badge(skipIts.GetTruncatedSkipItsString(), Theme::Pink))
            .Grey(skipIts.GetSkipIts() <= 0)
            .OnTap(this, &SkipItsPopup::OnSkipItButtonClicked),
        Button("Watch Ad", Theme::Secondary)
            .WithIcon(Icon::Video)
            .Width(600)
            .Named("watch-ad")
            .OnTap(this, &SkipItsPopup::OnWatchAdButtonClicked),
    };
    // Closing the dialog this way passes on neither action, so nothing is spent and no video is
    // asked for.
    Dialog("Skip the Ad?", content).Ribbon(Theme::Pink).OnClose(this, [this] { ClosePopup(); });
}

void SkipItsPopup::OnSkipItButtonClicked() {
    if (Controllers().SkipItsController->UseSkipIt("skip_its_popup")) {
        ClosePopup(true, Args<SkipItPopupArgs>().OnSkipItUsed);
    } else {
        // The popup stays open, so the player can still choose the video.
        Controllers().InformationTextController->ShowInfoText("You have no Skip-Its!", -80, 30, true);
    }
}

void SkipItsPopup::OnWatchAdButtonClicked() {
    ClosePopup(true, Args<SkipItPopupArgs>().OnWatchAdButtonClicked);
}

}  // namespace tandix
