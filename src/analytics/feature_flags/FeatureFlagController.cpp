/*
 * Gets the player's feature flags through a chain of callbacks: the settings, the cache, the
 * persistent id, the identity data and then a POST request with the player's attributes. Each
 * outcome of the request ends in OnFetched or OnFetchFailed, and both set _hasFirstFetchEnded,
 * which releases the waits in GetFeature. _flags holds the cached flags until fetched ones replace
 * them, and a failed fetch leaves it alone. GetFeature starts no fetch itself, so a wait lasts
 * until FetchFeatureFlags has been called and has ended.
 */
#include "analytics/feature_flags/FeatureFlagController.h"

#include "analytics/feature_flags/WexaGrowthBookSettings.h"
#include "analytics/publisher/WexaSettingsService.h"
#include "analytics/publisher/WexaUserData.h"
#include "analytics/publisher/WhoAmIService.h"
#include "core/time/Calendar.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr const char* CacheKey = "FeatureFlagData";

// Values that are not known stay unset, so they go out as null. In the install date the seven
// zeros and the Z are literal text, not taken from the time.
FeatureFlagAttributes DescribePlayer(const std::string& playerId, const WhoAmIData& identity) {
    FeatureFlagAttributes attributes{.id = playerId,
                                     .version = Application::Version(),
                                     .platform = WhoAmIService::GetPlatform(),
                                     .firstInstallDate = FormatDate(WexaUserData::InstallDate(), "%FT%T.0000000Z")};
    // An empty version would otherwise be sent as an empty string instead of null.
    if (!WexaUserData::InstallVersion().empty()) attributes.firstInstallVersion = WexaUserData::InstallVersion();
    if (identity.location) {
        attributes.country = identity.location->countryCode;
        attributes.region = identity.location->regionCode;
    }
    if (identity.attribution) {
        attributes.network = identity.attribution->network;
        attributes.campaign = identity.attribution->campaign;
    }
    return attributes;
}

/// The service is not consistent about the case of its keys.
json::Value Field(const json::Value& object, std::string_view name) {
    // The first match wins. Without one the result is a default value, which ReadFeature passes
    // straight on to its next lookup.
    for (const auto& [key, value] : object.Members()) {
        if (text::EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

// Only the first track of the first rule is read for the experiment. The value is kept as JSON
// text, so a string value keeps its quotation marks.
FeatureFlag ReadFeature(const json::Value& feature) {
    const json::Value track = Field(Field(feature, "rules").At(0), "Tracks").At(0);
    const json::Value result = Field(track, "Result");
    return {.ExperimentInfo = {.IsInExperiment = Field(result, "inExperiment").AsBool(),
                               .ExperimentName = Field(Field(track, "Experiment"), "name").AsText(),
                               .VariationName = Field(result, "name").AsText()},
            .RawString = json::Write(Field(feature, "defaultValue"))};
}

FeatureFlagData ReadFeatures(const json::Value& features) {
    FeatureFlagData flags;
    // Feature keys are stored with the case the service gave them, and Find matches them exactly.
    for (const auto& [key, feature] : features.Members()) flags.Features[key] = ReadFeature(feature);
    return flags;
}

}  // namespace

FeatureFlagController& FeatureFlagController::Instance() {
    return Global<FeatureFlagController>();
}

void FeatureFlagController::FetchFeatureFlags() {
    if (!_settings) _settings = WexaSettingsService::GetSettings<WexaGrowthBookSettings>();
    if (!_settings) {
        Log::Error("FeatureFlagSettings not found in Resources.");
        // Ends the wait of GetFeature calls, which then answer with no flag instead of waiting
        // forever.
        _hasFirstFetchEnded = true;
        return;
    }
    // Loaded before the request goes out, so unforced calls can be answered from an earlier run's
    // flags meanwhile.
    if (_settings->CacheFeatures) LoadCache();

    const auto onPlayerId = [this](const std::string& playerId) {
        // Copies the id, because the identity may arrive after the outer callback has returned.
        const auto onIdentity = [this, playerId](const WhoAmIData& identity) { SendRequest(playerId, identity); };
        WhoAmIService::GetDataAsync(true, {this, onIdentity});
    };
    WhoAmIService::GetPersistentIdAsync({this, onPlayerId});
}

void FeatureFlagController::LoadCache() {
    // A cache that is absent or cannot be read leaves _flags as it was.
    auto cached = json::Read<FeatureFlagData>(Prefs::GetString(CacheKey));
    if (!cached) return;
    _flags = std::move(cached);
    OnFeatureFlagsUpdated.Raise(*_flags, true);
    IsCacheReady = true;
}

// Reached only through FetchFeatureFlags, which has made sure that _settings is set.
void FeatureFlagController::SendRequest(const std::string& playerId, const WhoAmIData& identity) {
    const json::Value body = json::Value::Object({{"attributes", json::ToValue(DescribePlayer(playerId, identity))}});
    Http::Send({.method = HttpMethod::Post,
                .url = Settings::GetString("featureFlagHost") + "/api/eval/" + Url::Escape(_settings->ClientKey),
                .headers = {{"Content-Type", "application/json"}},
                .body = json::Write(body),
                .timeout = static_cast<float>(_settings->FetchTimeoutSeconds)},
               {this, &FeatureFlagController::OnResponse});
}

void FeatureFlagController::OnResponse(const HttpResponse& response) {
    if (!response.IsSuccess() || response.body.empty()) {
        OnFetchFailed(fmt::format("Fetch returned empty due to network issue or timeout after {} seconds.",
                                  _settings->FetchTimeoutSeconds));
        return;
    }
    // A body that is not JSON becomes null and ends in the branch for an answer without features.
    const json::Value answer = json::Parse(response.body).value_or(nullptr);
    const int status = Field(answer, "status").AsInt();
    const json::Value features = Field(answer, "features");
    // The body has a status of its own: 0 and 200 pass, while 500 fails even if the HTTP request
    // succeeded.
    if (status != 0 && status != 200) {
        OnFetchFailed(fmt::format("Code: {}", status));
    } else if (!features.IsObject()) {
        OnFetchFailed("The answer holds no features.");
    } else {
        OnFetched(ReadFeatures(features));
    }
}

void FeatureFlagController::OnFetched(FeatureFlagData flags) {
    _flags = std::move(flags);
    if (_settings->CacheFeatures) {
        Prefs::SetString(CacheKey, json::Write(*_flags));
        Prefs::Flush();
    }
    // Set before the event, so a listener that calls GetFeature with force finds the wait already
    // over. IsFeatureFlagsFetched, in contrast, is still false while listeners run.
    _hasFirstFetchEnded = true;
    OnFeatureFlagsUpdated.Raise(*_flags, false);
    IsFeatureFlagsFetched = true;
}

void FeatureFlagController::OnFetchFailed(const std::string& reason) {
    Log::Warning("[FeatureFlagController] failed to fetch feature flags: {}", reason);
    _hasFirstFetchEnded = true;
}

void FeatureFlagController::GetFeature(const std::string& key, bool force, FeatureCallback onComplete) {
    Run(AnswerWhenPossible(key, force, std::move(onComplete)));
}

// Key and callback are taken by value because the coroutine may resume after the caller's own have
// gone.
Task FeatureFlagController::AnswerWhenPossible(std::string key, bool force, FeatureCallback onComplete) {
    if (force || !_flags) co_await Until([this] { return _hasFirstFetchEnded; });
    onComplete(Find(key));
}

// Gives no value both when there are no flags at all and when the key is unknown; the log tells
// the two apart.
std::optional<FeatureFlag> FeatureFlagController::Find(const std::string& key) const {
    if (!_flags) {
        Log::Warning("Feature Flags not yet initialized, returning default value for key: {}", key);
        return std::nullopt;
    }
    const auto found = _flags->Features.find(key);
    if (found != _flags->Features.end()) return found->second;
    Log::Warning("Feature key not found: {}", key);
    return std::nullopt;
}

}  // namespace tandix
