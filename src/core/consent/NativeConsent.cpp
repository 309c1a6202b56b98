/*
 * Forwards consent prompts to the TrackingConsent service on iOS and keeps other platforms from
 * reaching it.
 */
#include "core/consent/NativeConsent.h"

#include "platform/device/Device.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/TrackingConsent.h"

namespace tandix {

bool ZundATTExtension::IsATTFlowAvailable() {
    return Device::IsIOS();
}

int ZundATTExtension::GetATTStatus() {
    return IsATTFlowAvailable() ? Service<TrackingConsent>().GetStatus() : -1;
}

void ZundATTExtension::RequestATTPermission(Callback<std::string> onAnswered) {
    // The callback is dropped here without being called, so off iOS the caller gets no answer and
    // must not wait for one.
    if (!IsATTFlowAvailable()) return Log::Warning("RequestATTPermission is only works on iOS version 14");
    Service<TrackingConsent>().RequestPermission(std::move(onAnswered));
}

void YqNativeGDPRExtension::ShowNativeGDPRDialog(const std::string& title, const std::string& message,
                                                 Callback<std::string> onAnswered) {
    // As above, onAnswered stays uncalled on this path.
    if (!Device::IsIOS()) return Log::Warning("ShowNativeGDPRDialog is only works on iOS version 14");
    Service<TrackingConsent>().ShowGdprDialog(title, message, std::move(onAnswered));
}

}  // namespace tandix
