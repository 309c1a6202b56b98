#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace tandix {

/// The native prompts of iOS. They must not be called on another platform.
class TrackingConsent {
public:
    virtual ~TrackingConsent() = default;

    /// 0 not determined, 1 restricted, 2 denied, 3 authorized.
    virtual int GetStatus() const = 0;
    /// The answer is the new status as text.
    virtual void RequestPermission(Callback<std::string> onAnswered) = 0;
    /// The answer is "1" for consent and "0" otherwise.
    virtual void ShowGdprDialog(const std::string& title, const std::string& message,
                                Callback<std::string> onAnswered) = 0;
};

}  // namespace tandix
