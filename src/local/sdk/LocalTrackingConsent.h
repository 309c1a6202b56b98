#pragma once

#include "platform/sdk/TrackingConsent.h"

namespace tandix {

/// The two prompts as dialogs. Closing one counts as a refusal.
class LocalTrackingConsent : public TrackingConsent {
public:
    int GetStatus() const override;
    void RequestPermission(Callback<std::string> onAnswered) override;
    void ShowGdprDialog(const std::string& title, const std::string& message,
                        Callback<std::string> onAnswered) override;
};

}  // namespace tandix
