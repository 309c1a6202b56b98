/*
 * Builds the game's configuration from records shipped as an asset, then overrides it with values
 * from RemoteSettings and RemoteConfig. Init() loads the defaults, settles the device's segment
 * and subscribes to settings updates. InitRemoteConfig() reports user properties, hands the
 * service its defaults and fetches once they are set. A successful fetch is activated and applied
 * key by key, while the other handled results arm one retry timer. After applying, listeners are
 * told and the app's version is compared with the configured ones.
 */
#include "core/config/ConfigController.h"

#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/config/ConfigKeys.h"
#include "core/config/UpdateBlockerUI.h"
#include "core/config/Version.h"
#include "core/support/SupportLogController.h"
#include "core/tasks/ZundCoroutineController.h"
#include "core/time/Calendar.h"
#include "platform/json/Value.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

constexpr const char* BuiltInRecordsAsset = "config_defaults.json";
constexpr const char* SegmentKey = "deviceUniqueSegment";
constexpr const char* AbTestValueKey = "AbTestValue";
constexpr const char* UserPropertiesVersionKey = "user_properties_version";
constexpr const char* LastShownVersionKey = "last_update_shown_version";
constexpr float DefaultCacheExpirySeconds = 300;
constexpr float RetrySeconds = 60;

std::string InHundredths(float amount) {
    // Sends money as a whole number: 4.99 becomes "499". Rounding matters, as a float just under
    // 499 would otherwise be cut to 498.
    return std::to_string(RoundToInt(amount * 100));
}

/// A text that is not a version is never newer.
bool IsNewerThanApp(const std::string& versionText) {
    const std::optional<Version> version = Version::Parse(versionText);
    const std::optional<Version> app = Version::Parse(Application::Version());
    // Strictly newer: a version equal to the app's own does not count, and an app version that
    // cannot be parsed makes everything count as not newer.
    return version && app && *version > *app;
}

}  // namespace

ConfigController::ConfigController() = default;

void ConfigController::Init() {
    SetDefaultValues();
    SetDeviceUniqueSegment();
    RegisterEvents();
}

void ConfigController::SetDefaultValues() {
    const std::optional<json::Value> builtIn = json::Parse(Files::ReadAsset(BuiltInRecordsAsset).value_or(""));
    // A missing asset is read as empty text, which fails to parse like a damaged one, so both stop
    // the start here instead of leaving keys without defaults.
    if (!builtIn) throw FatalError(fmt::format("The asset {} is missing or damaged", BuiltInRecordsAsset));
    for (const ConfigKey& key : ConfigKeys(*this)) {
        // Not every key has a create function; those without one are skipped.
        if (key.create) key.create(*builtIn);
    }
    // The value saved by the last settings update wins over the current one, so it holds from the
    // start, before any new update arrives.
    AbTestValue = Prefs::GetInt(AbTestValueKey, AbTestValue);
}

void ConfigController::RegisterEvents() {
    Service<RemoteSettings>().Updated.Add(this, &ConfigController::OnRemoteSettingsUpdated);
}

void ConfigController::SetDeviceUniqueSegment() {
    // Drawn once from the clock's milliseconds and then kept, so a device stays in its segment
    // between starts. The result is 0 to 999: a time ending in 123456 gives 456.
    if (!Prefs::HasKey(SegmentKey)) Prefs::SetInt(SegmentKey, static_cast<int>(WallClock::NowMilliseconds() % 1000));
    DeviceUniqueSegment = Prefs::GetInt(SegmentKey);
    _logController.Log(fmt::format("DeviceUniqueSegment -> {}", DeviceUniqueSegment));
    ZundCoroutineController::DoAfterFixedUpdate({this, [this] { GroundSources().sendSegment(DeviceUniqueSegment); }});
}

void ConfigController::OnRemoteSettingsUpdated() {
    const RemoteSettings& settings = Service<RemoteSettings>();
    // Each current value doubles as the fallback, so a setting absent from the update stays as it
    // was.
    AbTestValue = settings.GetInt("AbTestValue", AbTestValue);
    Timeout = settings.GetInt("Timeout", Timeout);
    ConnectionTimeout = settings.GetInt("ConnectionTimeout", ConnectionTimeout);
    Prefs::SetInt(AbTestValueKey, AbTestValue);
}

void ConfigController::InitRemoteConfig() {
    SendUserProperties();
    // The fetch hangs on this callback, so it cannot begin before the service has its defaults.
    Service<RemoteConfig>().SetDefaults(ServiceDefaults(ConfigKeys(*this)),
                                        {this, &ConfigController::FetchRemoteDataAsync});
}

void ConfigController::SendUserProperties() {
    const CoreSources& user = GroundSources();
    FirebaseAnalyticsSetUserProperty("first_open_version", user.firstOpenVersion());
    FirebaseAnalyticsSetUserProperty("first_open_date", user.firstOpenDate());
    FirebaseAnalyticsSetUserProperty("first_open_timestamp", std::to_string(user.firstOpenTimestamp()));
    // The three properties above go out on each call; those below go out once and are then blocked
    // by the stored marker.
    if (Prefs::GetInt(UserPropertiesVersionKey) != 0) return;

    const float monthlySpend = user.last90DaysMonthlySpend();
    FirebaseAnalyticsSetUserProperty("total_iap", InHundredths(user.totalPaymentAmount()));
    FirebaseAnalyticsSetUserProperty("monthly_iap_average", InHundredths(monthlySpend));
    FirebaseAnalyticsSetUserProperty("user_level", std::to_string(user.userLevel()));
    Prefs::SetInt(UserPropertiesVersionKey, 1);
}

void ConfigController::FirebaseAnalyticsSetUserProperty(const std::string& name, const std::string& value) {
    GroundSources().setAnalyticsUserProperty(name, value);
}

AnalyticsController& ConfigController::GetAnalyticsController() {
    return *Controllers().AnalyticsController;
}

void ConfigController::FetchRemoteDataAsync() {
    _logController.Log("Fetching remote data...");
    const float cacheExpiry = Prefs::GetFloat("ForceFetchFirebaseData", DefaultCacheExpirySeconds);
    Service<RemoteConfig>().Fetch(cacheExpiry, {this, &ConfigController::OnFetchFinished});
}

// Reads two results: the outcome of this call and the service's record of its last fetch. The
// outcome alone only logs or arms a retry; the record decides whether data is activated. A faulted
// call can therefore log two lines, yet it still leaves a single timer.
void ConfigController::OnFetchFinished(RemoteConfig::Outcome outcome) {
    Log::Info("fetch remote data called");
    switch (outcome) {
        case RemoteConfig::Outcome::Cancelled: RetryAfter("Fetch canceled!"); break;
        case RemoteConfig::Outcome::Faulted: RetryAfter("Fetch encountered an error!"); break;
        case RemoteConfig::Outcome::Completed: _logController.Log("Fetch completed successfully!"); break;
    }

    const RemoteConfig::FetchInfo info = Service<RemoteConfig>().LastFetch();
    if (info.status == RemoteConfig::FetchStatus::Success) {
        // Cancels a retry armed earlier, including one armed by the switch above, as the data is
        // now there.
        StopWaitAndFetchRemoteData();
        IsRemoteConfigFetched = true;
        Service<RemoteConfig>().Activate({this, &ConfigController::ApplyRemoteData});
    } else if (info.status == RemoteConfig::FetchStatus::Pending) {
        RetryAfter("Latest Fetch call still pending!");
    } else if (info.failureReason == RemoteConfig::FailureReason::Throttled) {
        RetryAfter("Fetch throttled until -> " + FormatDate(DateTime::FromUnix(info.throttledEndTime)));
    } else if (info.failureReason == RemoteConfig::FailureReason::Error) {
        RetryAfter("Fetch failed for unknown reason!");
    }
}

void ConfigController::RetryAfter(const std::string& logLine) {
    _logController.Log(logLine);
    StartWaitAndFetchRemoteData();
}

void ConfigController::StartWaitAndFetchRemoteData() {
    // Keeps the first timer when several failures are reported in a row, so a repeated report
    // neither adds a fetch nor pushes the waiting one back.
    if (_fetchRemoteDataCoroutine.IsRunning()) return;
    _fetchRemoteDataCoroutine = After(RetrySeconds, [this] { FetchRemoteDataAsync(); });
}

void ConfigController::ApplyRemoteData() {
    const RemoteConfig& service = Service<RemoteConfig>();
    // The keys are applied first, so the listeners and the version check further down work with
    // the new values.
    for (const ConfigKey& key : ConfigKeys(*this)) key.apply(service.GetValue(key.name));

    const std::string fetchTime = FormatDate(DateTime::FromUnix(service.LastFetch().fetchTime));
    const std::string line = fmt::format("Remote data loaded and ready (last fetch time {}).", fetchTime);
    _logController.Log(line);
    Controllers().SupportLogController->Log(line, "ConfigController");
    GroundSources().sendSignupEvent();
    // Writes the stored values out before the listeners run, so they do not depend on what happens
    // afterwards.
    Prefs::Flush();
    OnRemoteConfigFetched();
    CheckUpdateVersion();
}

// A too old app gets the required update each time this runs; a merely outdated one is told once
// per live version. With app 1.4, a minimum of 1.5 blocks, while a minimum of 1.2 and a live
// version of 1.5 show the optional notice a single time.
void ConfigController::CheckUpdateVersion() {
    if (IsNewerThanApp(MinVersion)) return ShowUpdateBlocker(true);
    if (!IsNewerThanApp(LiveVersion) || Prefs::GetString(LastShownVersionKey) == LiveVersion) return;
    // Stores the version, not a flag, so the next live version is announced again.
    Prefs::SetString(LastShownVersionKey, LiveVersion);
    ShowUpdateBlocker(false);
}

void ConfigController::ShowUpdateBlocker(bool isUpdateRequired) {
    // Created on first need and reused afterwards, on a canvas ten layers above the curtain;
    // Init() then sets the mode anew on each showing.
    if (!_updateBlockerUI) {
        _updateBlockerUI = Canvas::Create(GetNode(), CanvasLayer::Curtain + 10)->Add(View<UpdateBlockerUI>());
    }
    _updateBlockerUI->SetVisible(true);
    _updateBlockerUI->Init(isUpdateRequired);
}

}  // namespace tandix
