/*
 * Turns each mail or share request into a dialog that shows its fields and can copy one text to
 * the clipboard. The request is put on record before the dialog opens, so the record does not
 * depend on what the player does there. Mail links are decoded into an Email and then take the
 * same path as one composed directly.
 */
#include "local/sdk/LocalSharing.h"

#include <filesystem>

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

Ui Field(const char* name, const std::string& value) {
    return Row({
                   Label(name, Theme::Caption).Width(190).AlignLeft(),
                   Label(value).FontSize(40).Plain().AlignLeft().Lines(4).Grow(),
               })
        .FillWidth();
}

// The tap comes after this function has returned, so the text is captured by copy, while the
// dialog is captured by reference.
void ShowDraft(const char* title, const char* icon, const UiList& fields, const std::string& textToCopy) {
    SystemDialog& dialog = SystemDialog::Show(title);
    dialog.Add(Picture(icon).Size(220));
    dialog.Add(Well(fields).Gap(16));
    dialog.Add(Button("Copy", Theme::Secondary)
                   .WithIcon(StandInPicture::Copy)
                   .Named("copy")
                   .OnTap(&dialog, [&dialog, textToCopy] {
                       Device::SetClipboard(textToCopy);
                       dialog.Close();
                   }));
}

}  // namespace

void LocalSharing::SendEmailWithAttachment(const Email& email) {
    _lastEmail = email;
    _emails.push_back(email);
    // Blank lines are dropped from the preview alone, where a field is set to four lines. The Copy
    // button still gets the untouched body.
    std::vector<std::string> lines = text::Split(email.body, '\n');
    std::erase(lines, "");
    const UiList fields = {
        Field("To", email.recipient),
        Field("Subject", email.subject),
        Field("Attached", std::filesystem::path(email.attachmentPath).filename()),
        Field("Message", text::Join(lines, "\n")),
    };
    ShowDraft("New Mail", StandInPicture::Mail, fields, email.body);
}

void LocalSharing::OpenMailLink(const std::string& link) {
    constexpr std::string_view Scheme = "mailto:";
    if (!link.starts_with(Scheme)) return;
    const std::string_view rest = std::string_view(link).substr(Scheme.size());
    const size_t question = rest.find('?');
    // Without a '?', the position is npos and substr takes all of the rest as the recipient.
    Email email{.recipient = Url::Unescape(rest.substr(0, question))};
    if (question != std::string_view::npos) {
        // Splitting comes before unescaping, so an escaped separator stays inside its value:
        // "body=a%26b" is one pair and gives "a&b".
        for (const std::string& pair : text::Split(rest.substr(question + 1), '&')) {
            const size_t equals = pair.find('=');
            // The first '=' ends the name, so "body=a=b" gives "a=b"; a piece with no '=' is
            // skipped.
            if (equals == std::string::npos) continue;
            const std::string_view name = std::string_view(pair).substr(0, equals);
            const std::string value = Url::Unescape(std::string_view(pair).substr(equals + 1));
            if (name == "subject") email.subject = value;
            if (name == "body") email.body = value;
        }
    }
    SendEmailWithAttachment(email);
}

void LocalSharing::ShareText(const std::string& subject, const std::string& message, const std::string& sheetTitle) {
    _shares.push_back({subject, message, sheetTitle});
    ShowDraft(sheetTitle.empty() ? "Share" : sheetTitle.c_str(), StandInPicture::Friends,
              {Field("Subject", subject), Field("Message", message)}, message);
}

// The path is what gets recorded and copied; the message is only displayed.
void LocalSharing::ShareFile(const std::string& path, const std::string& message) {
    _shares.push_back({"", path, ""});
    ShowDraft("Share", StandInPicture::Friends,
              {Field("Attached", std::filesystem::path(path).filename()), Field("Message", message)}, path);
}

}  // namespace tandix
