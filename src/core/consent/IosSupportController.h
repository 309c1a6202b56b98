#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

enum class ATTStatus { NotAvailable = -1, NotDetermined, Restricted, Denied, Authorized };

/// The member's name, or the number of a value that is no member.
std::string ToString(ATTStatus status);

/// Decides when iOS asks the player for permission to track. The OS keeps the answer.
class IosSupportController : public Component {
public:
    Event<> OnATTRequestStarted;
    Event<ATTStatus> OnATTResponseReceived;

    bool IsATTFlowAvailable() const;
    bool ShouldRequestAuthorizationTracking() const;
    /// The game's own screen ahead of the native prompt is switched off.
    bool ShouldShowFakeATTPopup() const { return false; }
    ATTStatus GetCurrentAttStatus() const;

    /// A player who has answered before is not asked again: that answer is raised at once.
    void RequestAuthorizationTrackingIfNecessary();
    void OnATTRequestResponse(const std::string& statusText);
};

}  // namespace tandix
