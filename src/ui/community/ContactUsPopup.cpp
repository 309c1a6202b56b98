/*
 * Offers four subjects as tappable cards and starts a support mail titled with the chosen one.
 */
#include "ui/community/ContactUsPopup.h"

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Shared by the card and the comparison in OnReachUsButtonClicked, so a change of wording cannot
// separate the two.
constexpr const char* AdvertisementTitle = "Advertisement Error";

}  // namespace

void ContactUsPopup::BuildLayout() {
    const auto subject = [this](const char* icon, const char* title) {
        const UiList parts = {Picture(icon).Size(120), Label(title, Theme::Strong).FontSize(48).AlignLeft().Grow()};
        // The title is captured as a bare pointer, which must outlive the popup's cards. String
        // literals do; the text of a temporary string would not.
        return Tappable(Card(parts).Horizontal().Gap(24).Width(760)).OnTap(this, [this, title] {
            OnReachUsButtonClicked(title);
        });
    };
    const UiList content = {
        Label("What is it about?"),
        subject(Icon::Warning, "Game Error"),
        subject(Icon::Gold2, "Purchase Error"),
        subject(Icon::Video, AdvertisementTitle),
        subject(Icon::Mail, "Feedback"),
    };
    Add(Dialog("Contact Us", content).OnClose(this, &ContactUsPopup::OnCloseButtonClicked));
}

void ContactUsPopup::OnReachUsButtonClicked(const std::string& title) {
    PlayClickButtonAudio();
    // The title alone tells the subjects apart, and only the advertisement one asks for a picture
    // or video.
    const char* lead = title == AdvertisementTitle ? "PLEASE ATTACH A VISUAL OF THE ADVERTISEMENT CLIP/VIDEO" : "";
    Controllers().SupportLogController->SendMail(title, lead);
}

}  // namespace tandix
