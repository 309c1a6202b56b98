#include "local/sdk/LocalAdMediation.h"

#include "local/sdk/ConsentScreen.h"
#include "platform/runtime/Task.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

AdSdkConfiguration Configuration() {
    return {.countryCode = Settings::GetString("localCountryCode")};
}

}  // namespace

void LocalAdMediation::Initialize(const std::string& /*sdkKey*/) {
    AfterFrames(1, [this] {
        if (!std::exchange(_isInitialized, true)) _onInitialized.Raise(Configuration());
    });
}

void LocalAdMediation::WhenInitialized(Callback<const AdSdkConfiguration&> callback) {
    if (_isInitialized) {
        AfterFrames(1, [callback] { callback(Configuration()); });
    } else {
        _onInitialized.Add(std::move(callback));
    }
}

void LocalAdMediation::ShowConsentManagement(Callback<const AdError*> onComplete) {
    ShowConsentScreen({this, [onComplete] { onComplete(nullptr); }});
}

}  // namespace tandix
