/*
 * Turns a string with link marks into a row of plain labels and tappable captions, and opens the
 * page that belongs to a tapped link's id.
 */
#include "core/settings/TextLinkController.h"

#include "platform/device/Device.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace tandix {

void TextLinkController::OpenLink(std::string_view linkId) {
    if (linkId == "TERMS") Device::OpenUrl(Settings::GetString("termsOfServicePage"));
    if (linkId == "PRIVACY") Device::OpenUrl(Settings::GetString("privacyPolicyPage"));
}

void TextLinkController::BuildLayout() {
    constexpr float FontSize = 42;
    Widget* line = Add(Row().Gap(16));
    // Cutting at the closing marks leaves one link at most in a well-formed piece, at its end:
    // plain text first, then the id and the caption.
    for (const std::string& piece : text::Split(_richText, "</link>")) {
        const std::vector<std::string> plainAndLink = text::Split(piece, "<link=\"");
        if (!text::IsBlank(plainAndLink.front())) line->Add(Label(text::Trim(plainAndLink.front())).FontSize(FontSize));
        if (plainAndLink.size() < 2) continue;

        const std::vector<std::string> idAndCaption = text::Split(plainAndLink.back(), "\">");
        const std::string id = idAndCaption.front();
        const Ui caption = Label(idAndCaption.back(), Theme::Strong).FontSize(FontSize).Colored(Theme::Blue.dark);
        // The id is captured by value because the local string is gone by the time of a tap.
        line->Add(Tappable(caption).Named(id).MinSize(0, Theme::TouchSize).OnTap(this, [id] { OpenLink(id); }));
    }
}

}  // namespace tandix
