/*
 * Runs the request for tracking permission. A config switch and the platform check gate it, then
 * the current status decides between prompting and answering at once; both routes end in
 * OnATTResponseReceived. With the gate shut neither event is raised, so a caller must not wait for
 * one.
 */
#include "core/consent/IosSupportController.h"

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/consent/NativeConsent.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

bool IsDefined(ATTStatus status) {
    return status >= ATTStatus::NotAvailable && status <= ATTStatus::Authorized;
}

}  // namespace

std::string ToString(ATTStatus status) {
    static constexpr const char* Names[] = {"NotAvailable", "NotDetermined", "Restricted", "Denied", "Authorized"};
    const int number = static_cast<int>(status);
    // The enum starts at -1, so names sit one place higher: Denied is 2 and reads Names[3].
    return IsDefined(status) ? Names[number + 1] : std::to_string(number);
}

bool IosSupportController::IsATTFlowAvailable() const {
    return ZundATTExtension::IsATTFlowAvailable();
}

bool IosSupportController::ShouldRequestAuthorizationTracking() const {
    return Controllers().ConfigController->IsIosATTFlowActive && IsATTFlowAvailable();
}

ATTStatus IosSupportController::GetCurrentAttStatus() const {
    const auto status = static_cast<ATTStatus>(ZundATTExtension::GetATTStatus());
    // An unknown number counts as NotAvailable, which keeps it from triggering the prompt.
    return IsDefined(status) ? status : ATTStatus::NotAvailable;
}

void IosSupportController::RequestAuthorizationTrackingIfNecessary() {
    if (!ShouldRequestAuthorizationTracking()) return;
    const ATTStatus status = GetCurrentAttStatus();
    if (status != ATTStatus::NotDetermined) return OnATTResponseReceived(status);
    OnATTRequestStarted();
    ZundATTExtension::RequestATTPermission({this, &IosSupportController::OnATTRequestResponse});
}

void IosSupportController::OnATTRequestResponse(const std::string& statusText) {
    const std::optional<int> number = text::ParseInt(statusText);
    // A number outside the enum passes through unchanged here, and ToString prints it as digits.
    // Text that is no number becomes NotAvailable.
    OnATTResponseReceived(number ? static_cast<ATTStatus>(*number) : ATTStatus::NotAvailable);
}

}  // namespace tandix
