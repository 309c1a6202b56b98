#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tandix {

/// The remote-configuration service. Fetched values show only once they are activated.
class RemoteConfig {
public:
    enum class Outcome { Completed, Cancelled, Faulted };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::Invalid;
        std::int64_t fetchTime = 0;         // unix seconds of the last success
        std::int64_t throttledEndTime = 0;  // unix seconds
    };

    virtual ~RemoteConfig() = default;

    /// A number, a boolean or a text, as the service keeps it.
    using DefaultValue = std::variant<std::int64_t, bool, std::string>;

    /// The values answered, as texts, for keys that the activated configuration lacks.
    virtual void SetDefaults(std::map<std::string, DefaultValue> defaults, Action onFinished) = 0;
    /// May answer from values fetched less than `cacheExpirySeconds` ago.
    virtual void Fetch(float cacheExpirySeconds, Callback<Outcome> onFinished) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(Action onFinished) = 0;
    /// Empty for an unknown key.
    virtual std::string GetValue(std::string_view key) const = 0;
};

/// An older, separate source of a few integers.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    virtual int GetInt(std::string_view key, int fallback) const = 0;

    Event<> Updated;
};

}  // namespace tandix
