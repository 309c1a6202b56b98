#pragma once

#include "platform/json/Value.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/RemoteConfig.h"

namespace tandix {

/// Every value the local service serves now, as written (relative times unresolved).
json::Value LocalRemoteConfigValues();

/// Serves assets/remote_config.json with its overrides, as docs/settings.md describes. It keeps no cache: every
/// fetch reads the files again, and fails while the device is offline.
class LocalRemoteConfig : public RemoteConfig, public Object {
public:
    void SetDefaults(std::map<std::string, DefaultValue> defaults, Action onFinished) override;
    void Fetch(float cacheExpirySeconds, Callback<Outcome> onFinished) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate(Action onFinished) override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string>;

    Task FetchLater(Callback<Outcome> onFinished);

    Values _defaults, _fetched, _active;
    FetchInfo _lastFetch;
};

/// Answers from the same files, and reports one update shortly after the game has begun to listen.
class LocalRemoteSettings : public RemoteSettings, public Object {
public:
    LocalRemoteSettings() { Run(UpdateWhenHeard()); }

    int GetInt(std::string_view key, int fallback) const override;

private:
    Task UpdateWhenHeard();
};

}  // namespace tandix
