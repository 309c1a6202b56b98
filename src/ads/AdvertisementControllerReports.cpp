// Log lines, revenue, and the marker by which the next start learns that this run died during an ad.

#include "ads/AdvertisementController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/Global.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float RevenueWorthReporting = 0.1f;  // US dollars

constexpr const char* FreezeStatusKey = "AdvertisementFreezeStatus";
constexpr const char* FreezeAdTypeKey = "AdvertisementFreezeAdType";
constexpr const char* FreezeNetworkKey = "AdvertisementFreezeNetworkName";
constexpr const char* FreezeCreativeKey = "AdvertisementFreezeCreativeIdentifier";

AnalyticsController& Analytics() {
    return *Controllers().AnalyticsController;
}

// Zero for a missing ad and for a negative or NaN price, so the lifetime totals cannot be lowered
// or spoilt by one report.
float RevenueOf(const MediatedAd* ad) {
    return ad && ad->revenue > 0 ? static_cast<float>(ad->revenue) : 0;
}

}  // namespace

// Stands in "Unknown" for a missing ad, so the handlers can log and store the names without
// testing the pointer.
AdvertisementController::AdInfo AdvertisementController::Describe(const MediatedAd* ad) {
    return ad ? AdInfo{ad->networkName, ad->creativeIdentifier} : AdInfo{"Unknown", "Unknown"};
}

void AdvertisementController::SupportLog(const std::string& line) {
    Controllers().SupportLogController->Log(line, "AdvertisementController");
}

// Writes to both the controller's own log and the support log.
void AdvertisementController::LogLine(const std::string& line) const {
    _logController.Log(line);
    SupportLog(line);
}

void AdvertisementController::LogAd(std::string_view callback, AdUnit adUnit, const MediatedAd* ad) const {
    const auto [network, creative] = Describe(ad);
    LogLine(fmt::format("{} -> {} - Network -> {} - Creative Identifier -> {}", callback, adUnit, network, creative));
}

// Loads also leave a line in Crashlytics, so a crash report shows which network had delivered an
// ad beforehand.
void AdvertisementController::LogLoaded(std::string_view callback, AdUnit adUnit, const MediatedAd* ad) const {
    LogAd(callback, adUnit, ad);
    Analytics().CrashlyticsLog(fmt::format("{} -> {}, Network -> {}", callback, adUnit, Describe(ad).networkName));
}

void AdvertisementController::LogFailure(std::string_view callback, AdUnit adUnit, const AdError& error) const {
    LogLine(fmt::format("{} -> AdUnitId: {} - ErrorCode: {} - Error Message: {}", callback, adUnit, error.code,
                        error.message));
}

// Only the first banner of a run is noted.
void AdvertisementController::MAXBannerOnAdLoadedEvent(AdUnit adUnit, const MediatedAd* ad) {
    // Removes this object's handlers from the banner load event alone; banner revenue is a
    // separate event and is still followed.
    Service<AdMediation>().Events(AdFormat::Banner).OnLoaded.RemoveAll(this);
    LogLoaded("MAXBannerOnAdLoadedEvent", adUnit, ad);
    Prefs::SetString("LastSeenBanner", Describe(ad).creativeID);
}

// Revenue

void AdvertisementController::ListenToRevenue() {
    AdMediation& sdk = Service<AdMediation>();
    // The common handler takes all four formats. Banners, interstitials and videos get a second
    // one for the web-to-app tracker, so one payment there runs two handlers; app-open ads have
    // only the common one.
    for (const AdFormat format : {AdFormat::Banner, AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) {
        sdk.Events(format).OnRevenuePaid.Add(this, &AdvertisementController::MAXOnAdRevenuePaidEvent);
    }
    sdk.Events(AdFormat::Banner)
        .OnRevenuePaid.Add(this, &AdvertisementController::MAXRevudidBannerOnAdRevenuePaidEvent);
    sdk.Events(AdFormat::Interstitial)
        .OnRevenuePaid.Add(this, &AdvertisementController::MAXRevudidInterstitialOnAdRevenuePaidEvent);
    sdk.Events(AdFormat::Rewarded)
        .OnRevenuePaid.Add(this, &AdvertisementController::MAXRevudidRewardedOnAdRevenuePaidEvent);
}

// The web-to-app tracker sends only for players who came through its link.
namespace {

using WebToAppReport = void (ZedoruzAvuviro::*)(double, const std::string&, const std::string&);

// The member pointer picks the tracker's method for the format, which keeps the null cases in one
// place: without a tracker nothing is sent, and without an ad the revenue is 0 and the placement
// empty.
void ReportToWebToApp(WebToAppReport report, const MediatedAd* ad, const std::string& networkName) {
    ZedoruzAvuviro* webToApp = ZedoruzAvuviro::Instance();
    if (webToApp) (webToApp->*report)(RevenueOf(ad), networkName, ad ? ad->placement : "");
}

}  // namespace

void AdvertisementController::MAXRevudidBannerOnAdRevenuePaidEvent(AdUnit /*adUnit*/, const MediatedAd* ad) {
    ReportToWebToApp(&ZedoruzAvuviro::Banner, ad, Describe(ad).networkName);
}

void AdvertisementController::MAXRevudidInterstitialOnAdRevenuePaidEvent(AdUnit /*adUnit*/, const MediatedAd* ad) {
    ReportToWebToApp(&ZedoruzAvuviro::Interstitial, ad, Describe(ad).networkName);
}

void AdvertisementController::MAXRevudidRewardedOnAdRevenuePaidEvent(AdUnit /*adUnit*/, const MediatedAd* ad) {
    ReportToWebToApp(&ZedoruzAvuviro::RewardedVideo, ad, Describe(ad).networkName);
}

void AdvertisementController::MAXOnAdRevenuePaidEvent(AdUnit adUnit, const MediatedAd* ad) {
    LogAd("MAXOnAdRevenuePaidEvent", adUnit, ad);
    const float usd = RevenueOf(ad);
    // The totals grow before the two reports below, so what they send includes this payment. The
    // current ad total holds only what has not been reported yet.
    Player().AddTotalLifeTimeValue(usd);
    Player().AddTotalAdLifeTimeValue(usd);
    Player().AddCurrentAdLifeTimeValue(usd);
    SendAdvertisementRevenueEventIfNecessary();
    SendTotalLifeTimeValueEventIfNecessary();

    const AnalyticsData impression = {
        {"ad_platform", Settings::GetString("adPlatformName")},
        {"ad_source", Describe(ad).networkName},
        {"ad_unit_name", adUnit},
        {"ad_format", ad ? ad->adFormat : ""},
        {"value", static_cast<double>(usd)},
        {"currency", "USD"},
    };
    Analytics().FirebaseAnalyticsLogEvent("ad_impression", impression);
}

void AdvertisementController::SendAdvertisementRevenueEventIfNecessary() {
    const float unreported = Player().GetCurrentAdLifeTimeValue();
    // Gathers small payments into one report. With payments of 0.04 dollars, 0.04 and 0.08 are
    // held back and 0.12 is sent whole, after which the count starts from zero. While Firebase is
    // unavailable the amount keeps growing and goes out with a later payment.
    if (!Player().IsFirebaseAvailable || unreported < RevenueWorthReporting) return;
    Analytics().SendZundTotalRevenueEvent(unreported);
    Analytics().SendZundAdvertisementRevenueEvent(unreported);
    Player().ResetCurrentAdLifeTimeValue();
}

void AdvertisementController::SendTotalLifeTimeValueEventIfNecessary() {
    if (Player().IsFirebaseAvailable) Analytics().SendTotalLifeTimeValueEvent();
}

// The freeze marker

void AdvertisementController::SetAdvertisementFreezeVariables(const std::string& adType, const AdInfo& ad) {
    // An ad that closed a moment ago may still have its delayed clearing pending, which would wipe
    // the marker set here.
    _clearFreezeMarker.Stop();
    Prefs::SetInt(FreezeStatusKey, 1);
    Prefs::SetString(FreezeAdTypeKey, adType);
    Prefs::SetString(FreezeNetworkKey, ad.networkName);
    Prefs::SetString(FreezeCreativeKey, ad.creativeID);
    Prefs::Flush();  // it is of use only if it outlives a crash
}

void AdvertisementController::ClearAdvertisementFreezeVariables() {
    // The status key stands for the whole marker. Without it there is nothing to delete, and the
    // write to storage is spared.
    if (!Prefs::HasKey(FreezeStatusKey)) return;
    for (const char* key : {FreezeStatusKey, FreezeAdTypeKey, FreezeNetworkKey, FreezeCreativeKey}) {
        Prefs::DeleteKey(key);
    }
    Prefs::Flush();
}

// In real time, since the ad may close over a paused level.
void AdvertisementController::ClearAdvertisementFreezeVariablesRoutine() {
    // For a tenth of a second after the close the marker still stands, so a crash in the hand-over
    // back to the game is reported too. The handle is kept so that the next ad can cancel the
    // clearing.
    _clearFreezeMarker = AfterReal(0.1f, [this] { ClearAdvertisementFreezeVariables(); });
}

void AdvertisementController::SendAdvertisementFreezeEventIfNecessary() {
    // Still 1 only if the last run set the marker and ended before clearing it. The defaults cover
    // details that are missing from storage.
    if (Prefs::GetInt(FreezeStatusKey) == 1) {
        Analytics().SendAdvertisementFreezeEvent(Prefs::GetString(FreezeAdTypeKey, "UnknownAdType"),
                                                 Prefs::GetString(FreezeNetworkKey, "UnknownNetworkName"),
                                                 Prefs::GetString(FreezeCreativeKey, "UnknownCreativeIdentifier"));
    }
    // Cleared after the report, so one freeze is not sent again at the next start.
    ClearAdvertisementFreezeVariables();
}

}  // namespace tandix
