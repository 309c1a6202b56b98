#pragma once

#include <optional>
#include <vector>

#include "platform/sdk/Sharing.h"

namespace tandix {

/// Shows what would be handed to the other app, and offers to copy it.
class LocalSharing : public Sharing {
public:
    void SendEmailWithAttachment(const Email& email) override;
    /// A link that is not a mail link opens nothing.
    void OpenMailLink(const std::string& link) override;
    using Sharing::ShareText;
    void ShareText(const std::string& subject, const std::string& message, const std::string& sheetTitle) override;
    void ShareFile(const std::string& path, const std::string& message) override;

    struct SharedText {
        std::string subject;
        std::string text;
        std::string sheetTitle;  // empty: the sheet's own
    };

    const std::optional<Email>& LastEmail() const { return _lastEmail; }
    /// Everything handed over since the start, oldest first.
    const std::vector<Email>& Emails() const { return _emails; }
    const std::vector<SharedText>& Shares() const { return _shares; }

private:
    std::optional<Email> _lastEmail;
    std::vector<Email> _emails;
    std::vector<SharedText> _shares;
};

}  // namespace tandix
