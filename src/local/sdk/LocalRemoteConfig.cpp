#include "local/sdk/LocalRemoteConfig.h"

#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

// A fetch takes as long as a real one might. The frames matter on a slow machine: a new player's starting gold is
// granted only by a fetch that arrives after the session has been counted, two frames into the start-up.
constexpr float FetchSeconds = 0.3f;
constexpr int FetchFrames = 4;

json::Value LoadServedValues() {
    constexpr const char* FileName = "remote_config.json";
    std::string error;
    json::Value values = Settings::LoadOverlaid(Files::AssetPath(FileName), Files::DataPath(FileName), &error);
    if (!error.empty()) Log::Error("{}", error);
    values.Overlay(Settings::Get("remoteConfigOverlay"));
    return values;
}

/// "@now", "@day" or "@week", optionally followed by signed seconds.
std::optional<int64_t> ParseRelativeTime(std::string_view value) {
    constexpr int64_t Day = 86400;
    constexpr int64_t FirstMonday = 4 * Day;
    const int64_t now = WallClock::Now();
    const std::pair<std::string_view, int64_t> anchors[] = {
        {"@now", now}, {"@day", now - now % Day}, {"@week", now - (now - FirstMonday) % (7 * Day)}};
    for (const auto& [name, time] : anchors) {
        if (value == name) return time;
        if (!value.starts_with(name)) continue;
        if (const std::optional<int> offset = text::ParseInt(value.substr(name.size()))) return time + *offset;
    }
    return std::nullopt;
}

/// A relative time as above, or one with "#" before it, which is served as the text of its digits: the id of a
/// run that changes with its window.
json::Value WithTimesResolved(const json::Value& value) {
    if (const auto time = value.IsText() ? ParseRelativeTime(value.AsText()) : std::nullopt) return *time;
    if (value.IsText() && value.AsText().starts_with("#")) {
        if (const auto time = ParseRelativeTime(value.AsText().substr(1))) return std::to_string(*time);
    }
    if (value.Size() == 0) return value;
    json::Value resolved;
    for (const json::Value& item : value.Items()) resolved.Add(WithTimesResolved(item));
    for (const auto& [key, member] : value.Members()) resolved.Set(key, WithTimesResolved(member));
    return resolved;
}

}  // namespace

json::Value LocalRemoteConfigValues() {
    return LoadServedValues();
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, DefaultValue> defaults, Action onFinished) {
    _defaults.clear();
    for (auto& [key, value] : defaults) {
        _defaults[key] = std::visit(
            [](auto& kept) -> std::string {
                using T = std::decay_t<decltype(kept)>;
                if constexpr (std::is_same_v<T, bool>)
                    return kept ? "true" : "false";
                else if constexpr (std::is_same_v<T, std::string>)
                    return std::move(kept);
                else
                    return std::to_string(kept);
            },
            value);
    }
    AfterFrames(1, onFinished);
}

void LocalRemoteConfig::Fetch(float /*cacheExpirySeconds*/, Callback<Outcome> onFinished) {
    _lastFetch.status = FetchStatus::Pending;
    Run(FetchLater(std::move(onFinished)));
}

Task LocalRemoteConfig::FetchLater(Callback<Outcome> onFinished) {
    co_await Frames(FetchFrames);
    co_await RealSeconds(FetchSeconds);
    if (!Device::IsOnline()) {
        _lastFetch.status = FetchStatus::Failure;
        _lastFetch.failureReason = FailureReason::Error;
        co_return onFinished(Outcome::Faulted);
    }

    _fetched.clear();
    const json::Value served = WithTimesResolved(LoadServedValues());
    for (const auto& [key, value] : served.Members())
        _fetched[key] = value.IsText() ? value.AsText() : json::Write(value);
    _lastFetch = {.status = FetchStatus::Success, .fetchTime = WallClock::Now()};
    onFinished(Outcome::Completed);
}

void LocalRemoteConfig::Activate(Action onFinished) {
    _active = _fetched;
    AfterFrames(1, onFinished);
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(std::string(key)); found != values->end()) return found->second;
    }
    return {};
}

int LocalRemoteSettings::GetInt(std::string_view key, int fallback) const {
    return LoadServedValues()[key].AsInt(fallback);
}

Task LocalRemoteSettings::UpdateWhenHeard() {
    co_await Until([this] { return Updated.HasHandlers() && Device::IsOnline(); });
    Updated();
}

}  // namespace tandix
