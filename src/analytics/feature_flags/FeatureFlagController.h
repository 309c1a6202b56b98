#pragma once

#include "analytics/feature_flags/FeatureFlagRecords.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tandix {

struct HttpResponse;
struct WexaGrowthBookSettings;
struct WhoAmIData;

/// Fetches the player's feature flags once per run and keeps them, in memory and in the key-value store.
class FeatureFlagController : public Object {
public:
    using FeatureCallback = Callback<const std::optional<FeatureFlag>&>;

    static FeatureFlagController& Instance();

    Event<const FeatureFlagData&, bool /*isLocal*/> OnFeatureFlagsUpdated;
    bool IsCacheReady = false;
    bool IsFeatureFlagsFetched = false;

    void FetchFeatureFlags();
    /// Answers at once from the flags at hand. With `force`, or without any flags, it waits for the first fetch to end.
    void GetFeature(const std::string& key, bool force, FeatureCallback onComplete);

private:
    void LoadCache();
    void SendRequest(const std::string& playerId, const WhoAmIData& identity);
    void OnResponse(const HttpResponse& response);
    void OnFetched(FeatureFlagData flags);
    void OnFetchFailed(const std::string& reason);
    Task AnswerWhenPossible(std::string key, bool force, FeatureCallback onComplete);
    std::optional<FeatureFlag> Find(const std::string& key) const;

    std::shared_ptr<WexaGrowthBookSettings> _settings;
    std::optional<FeatureFlagData> _flags;
    bool _hasFirstFetchEnded = false;
};

}  // namespace tandix
