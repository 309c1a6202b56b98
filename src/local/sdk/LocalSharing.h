#pragma once

#include <optional>

#include "platform/sdk/Sharing.h"

namespace tandix {

/// Shows what would be handed to the other app, and offers to copy it.
class LocalSharing : public Sharing {
public:
    void SendEmailWithAttachment(const Email& email) override;
    void ShareText(const std::string& subject, const std::string& message) override;
    void ShareFile(const std::string& path, const std::string& message) override;

    const std::optional<Email>& LastEmail() const { return _lastEmail; }

private:
    std::optional<Email> _lastEmail;
};

}  // namespace tandix
