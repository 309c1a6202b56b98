/*
 * Separates building a report from delivering it. The report methods, such as LevelCompleted, go
 * through Request, which joins the game and user ids with the fields of the event into a JSON
 * payload. Execute takes an endpoint and a payload, and one frame later writes them to the journal
 * and answers. The ids are read when a request is built, so Initialize has to come before the
 * first one.
 */
#include "local/sdk/LocalWebToAppTracker.h"

#include "local/sdk/AnalyticsJournal.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Task.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr const char* RegisterDeviceEndpoint = "register_device";

// Registering a device is the one report whose answer has content; the others get an empty object.
// Both flags are true exactly when the setting holds a link. The three names must match those that
// ReadRegisterDeviceAnswer looks up.
std::string AnswerTo(const std::string& endpoint) {
    if (endpoint != RegisterDeviceEndpoint) return "{}";
    const std::string link = Settings::GetString("localDeferredLink");
    return json::Write(
        json::Value::Object({{"matched", !link.empty()}, {"deferred", !link.empty()}, {"deepLink", link}}));
}

}  // namespace

void LocalWebToAppTracker::Initialize(const std::string& gameId, const std::string& userId) {
    _gameId = gameId;
    _userId = userId;
}

// The ids go in first, so a field of the same name would replace them. Each call makes a new GUID,
// which tells two reports with equal payloads apart.
WebToAppRequest LocalWebToAppTracker::Request(const char* endpoint, std::initializer_list<json::Member> fields) const {
    json::Value payload = json::Value::Object({{"gameId", _gameId}, {"userId", _userId}});
    for (const auto& [key, value] : fields) payload.Set(key, value);
    return {endpoint, json::Write(payload), crypto::NewGuid()};
}

WebToAppRequest LocalWebToAppTracker::RegisterDevice(const DeviceDescription& device) const {
    return Request(RegisterDeviceEndpoint, {{"screenWidth", device.screenWidth},
                                            {"screenHeight", device.screenHeight},
                                            {"platform", device.platform},
                                            {"language", device.language},
                                            {"userAgent", device.userAgent},
                                            {"operatingSystem", device.operatingSystem},
                                            {"timeZone", device.timeZone},
                                            {"timestamp", device.timestamp},
                                            {"processorCount", device.processorCount},
                                            {"orientation", device.orientation},
                                            {"pixelRatio", device.pixelRatio},
                                            {"touchCount", device.touchCount},
                                            {"touchSupported", device.touchSupported}});
}

// A link's values may be secrets, and a payload ends in plain files: only the names go in.
WebToAppRequest LocalWebToAppTracker::RegisterInstall(const std::string& source, const Parameters& parameters) const {
    // Starting from an explicit array keeps "parameters" a list even when there are no names to
    // add.
    json::Value names = json::Value::Array();
    for (const auto& parameter : parameters) names.Add(parameter.first);
    return Request("register_install", {{"source", source}, {"parameters", names}});
}

WebToAppRequest LocalWebToAppTracker::LevelCompleted(int levelId) const {
    return Request("level_completed", {{"levelId", levelId}});
}

WebToAppRequest LocalWebToAppTracker::AdRevenue(AdKind kind, double revenue, const std::string& networkName,
                                                const std::string& placement) const {
    // The kind's number is the index, 0 giving "banner", so the order must follow AdKind and a new
    // kind needs an entry here.
    constexpr const char* Endpoints[] = {"banner", "interstitial", "rewarded_video"};
    return Request(Endpoints[static_cast<int>(kind)],
                   {{"revenue", revenue}, {"networkName", networkName}, {"placement", placement}});
}

WebToAppRequest LocalWebToAppTracker::Purchase(const std::string& productId, double amount, const std::string& currency,
                                               const std::string& transactionId) const {
    return Request(
        "purchase",
        {{"productId", productId}, {"amount", amount}, {"currency", currency}, {"transactionId", transactionId}});
}

void LocalWebToAppTracker::Execute(const std::string& endpoint, const std::string& payload, Completion onComplete) {
    // Captures copies, because the caller's strings may be gone by the next frame. The connection
    // is checked in that frame too, not at the time of the call; offline, nothing is recorded and
    // the answer is empty.
    AfterFrames(1, [=] {
        if (!Device::IsOnline()) {
            onComplete(false, {});
            return;
        }
        // A payload that does not parse is still recorded, with null in its place.
        Global<AnalyticsJournal>().Record("webToApp", endpoint, json::Parse(payload).value_or(nullptr));
        onComplete(true, AnswerTo(endpoint));
    });
}

// The answer depends only on whether the token is empty and is worked out at once, but whether it
// is delivered depends on the connection a frame later. Nothing goes to the journal.
void LocalWebToAppTracker::ValidateDeeplink(const std::string& token, Completion onComplete) {
    const std::string answer = json::Write(json::Value::Object({{"valid", !token.empty()}}));
    AfterFrames(1, [=] { onComplete(Device::IsOnline(), Device::IsOnline() ? answer : ""); });
}

RegisterDeviceAnswer LocalWebToAppTracker::ReadRegisterDeviceAnswer(const std::string& answer) const {
    // Text that is not JSON becomes a null value, so the lookups below need no case of their own.
    const json::Value fields = json::Parse(answer).value_or(nullptr);
    return {fields["matched"].AsBool(), fields["deferred"].AsBool(), fields["deepLink"].AsText()};
}

}  // namespace tandix
