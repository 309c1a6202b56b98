/*
 * Reports go straight to the journal, while both queries are answered from Settings through a
 * callback one frame later, so a caller is not called back from inside its own call.
 */
#include "local/sdk/LocalPublisherServices.h"

#include "local/sdk/AnalyticsJournal.h"
#include "platform/device/Device.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Task.h"
#include "platform/storage/Settings.h"

namespace tandix {

void LocalPublisherServices::SendEvent(const std::string& name, const json::Value& parameters) {
    Global<AnalyticsJournal>().Record("publisher", name, parameters);
}

// Answered offline too, as from the copy that a device keeps.
void LocalPublisherServices::FetchGlobalSetting(const std::string& key, Callback<const Setting&> onComplete) {
    // Read now and captured by copy: a setting changed during the frame in between does not alter
    // the answer.
    const Setting setting{.value = Settings::Get("localPublisherSettings")[key]};
    AfterFrames(1, [onComplete, setting] { onComplete(setting); });
}

void LocalPublisherServices::Locate(Callback<const std::optional<Location>&> onComplete) {
    std::optional<Location> location;
    // Offline, the callback gets an empty optional, not a Location with blank codes.
    if (Device::IsOnline())
        location = {Settings::GetString("localCountryCode"), Settings::GetString("localRegionCode")};
    AfterFrames(1, [onComplete, location] { onComplete(location); });
}

}  // namespace tandix
