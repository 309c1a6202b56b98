/*
 * Plays the part of an attribution SDK. The attribution it reports comes from the settings, and
 * the events and ad revenue it is given go to the AnalyticsJournal. A session begins once Start
 * has been called and any requested delay is over, and the attribution callback follows shortly
 * after. Identifiers are derived by DeviceIdentifier, and the callback getters answer a frame
 * later.
 */
#include "local/sdk/LocalAttribution.h"

#include "local/sdk/AnalyticsJournal.h"
#include "local/sdk/DeviceIdentifier.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Task.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr float AttributionDelay = 0.5f;  // real seconds

// Reads the setting afresh on each call, so nothing is remembered between the session callback and
// GetAttribution.
InstallAttribution ConfiguredAttribution() {
    InstallAttribution attribution;
    json::Fields f = json::Fields::Reading(Settings::Get("localAttribution"));
    f("trackerToken", attribution.TrackerToken)("trackerName", attribution.TrackerName);
    f("network", attribution.Network)("campaign", attribution.Campaign)("adgroup", attribution.Adgroup);
    f("creative", attribution.Creative)("clickLabel", attribution.ClickLabel)("costType", attribution.CostType);
    f("costAmount", attribution.CostAmount)("costCurrency", attribution.CostCurrency);
    f("fbInstallReferrer", attribution.FbInstallReferrer);
    return attribution;
}

}  // namespace

// An asset that is missing or not valid JSON leaves null in place of the name table instead of
// stopping the start.
LocalAttribution::LocalAttribution()
    : _tokensByName(json::Parse(Files::ReadAsset("attribution_events.json").value_or("")).value_or(nullptr)) {}

// Works in either order with EndFirstSessionDelay. If a delay is asked for and has not ended, the
// session stays waiting and the later call begins it; if it has already ended, the session begins
// right here.
void LocalAttribution::Start(AttributionConfig config) {
    _appToken = config.appToken;
    _onAttributionChanged = std::move(config.onAttributionChanged);
    _isSessionWaiting = true;
    if (!config.delayFirstSession || _hasDelayEnded) BeginSession();
}

void LocalAttribution::EndFirstSessionDelay() {
    _hasDelayEnded = true;
    // Without a waiting session only the flag is kept, so a call before Start or a repeated one
    // begins nothing.
    if (_isSessionWaiting) BeginSession();
}

void LocalAttribution::BeginSession() {
    _isSessionWaiting = false;
    // The settings are read when the delay is over, not when the session begins.
    AfterReal(AttributionDelay, [this] { _onAttributionChanged(ConfiguredAttribution()); });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    json::Value data = json::Value::Object({{"token", event.token}});
    // The currency is recorded only along with a revenue, as it means nothing alone.
    if (event.revenue) data.Set("revenue", *event.revenue).Set("currency", event.currency);
    if (!event.transactionId.empty()) data.Set("transactionId", event.transactionId);
    // Starts as null and becomes an object with the first parameter, so an event without any
    // leaves the key out altogether.
    json::Value callbackParameters;
    for (const auto& [key, value] : event.callbackParameters) callbackParameters.Set(key, value);
    if (!callbackParameters.IsNull()) data.Set("callbackParameters", callbackParameters);
    // The entry is filed under the readable name, while the data keeps the token itself.
    Global<AnalyticsJournal>().Record("attribution", EventName(event.token), data);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& impression) {
    const json::Value data = json::Value::Object({{"source", impression.source},
                                                  {"revenue", impression.revenue},
                                                  {"currency", impression.currency},
                                                  {"network", impression.network},
                                                  {"adUnit", impression.adUnit},
                                                  {"placement", impression.placement}});
    Global<AnalyticsJournal>().Record("attribution", "ad_revenue", data);
}

// The table maps names to tokens, so the lookup runs backwards through its values. An unknown
// token serves as its own name, so the event is still recorded.
std::string LocalAttribution::EventName(const std::string& token) const {
    for (const auto& [name, issued] : _tokensByName.Members()) {
        if (issued.AsText() == token) return name;
    }
    return token;
}

void LocalAttribution::GetAttribution(Callback<const std::optional<InstallAttribution>&> onComplete) {
    AfterFrames(1, [onComplete] { onComplete(ConfiguredAttribution()); });
}

void LocalAttribution::GetSdkVersion(TextCallback onComplete) {
    Answer(std::move(onComplete), "local-1.0.0");
}

// Each platform has its own advertising identifier: iOS answers here and Android in GetGoogleAdId,
// and elsewhere both give an empty text.
void LocalAttribution::GetIdfa(TextCallback onComplete) {
    Answer(std::move(onComplete), Device::IsIOS() ? DeviceIdentifier("advertising") : "");
}

void LocalAttribution::GetGoogleAdId(TextCallback onComplete) {
    Answer(std::move(onComplete), Device::IsAndroid() ? DeviceIdentifier("advertising") : "");
}

// The purpose differs from "advertising", so this identifier does not match the advertising one on
// the same device.
void LocalAttribution::GetAdid(TextCallback onComplete) {
    Answer(std::move(onComplete), DeviceIdentifier("attribution"));
}

// Takes the text by value and moves it into the closure, since the callers pass temporaries that
// are gone by the next frame.
void LocalAttribution::Answer(TextCallback onComplete, std::string text) {
    AfterFrames(1, [onComplete = std::move(onComplete), text = std::move(text)] { onComplete(text); });
}

// Unlike the getters above, this one returns its identifier at once.
std::string LocalAppSetIdReader::GetAppSetId() {
    return DeviceIdentifier("app set");
}

}  // namespace tandix
