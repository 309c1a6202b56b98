#pragma once

#include <string>

namespace tandix {

struct Email {
    std::string recipient;
    std::string subject;
    std::string body;
    std::string attachmentPath;
};

/// Hands things to other apps. Nothing is reported back.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Opens the mail app on a draft.
    virtual void SendEmailWithAttachment(const Email& email) = 0;
    /// Opens the mail app on a draft from a link "mailto:ADDRESS?subject=...&body=...", its texts percent-escaped.
    virtual void OpenMailLink(const std::string& link) = 0;
    /// Opens the share sheet; `sheetTitle`, when not empty, heads the sheet in place of the system's own words.
    virtual void ShareText(const std::string& subject, const std::string& text, const std::string& sheetTitle) = 0;
    void ShareText(const std::string& subject, const std::string& text) { ShareText(subject, text, {}); }
    /// Opens the share sheet with the file attached.
    virtual void ShareFile(const std::string& path, const std::string& text) = 0;
};

}  // namespace tandix
