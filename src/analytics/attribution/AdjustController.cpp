/*
 * Starts the attribution SDK, passes on what it reports about the install and sends it the game's
 * events. The SDK starts as the component is created, while the rest waits for
 * InitializedDependencies, since handling needs the player record and the other controllers. An
 * attribution that arrives before then is kept and handled at that point; a later one is handled
 * at once. Handling hands it to the analytics controller, the player record and the campaign
 * reports, and then to the listeners. Events pass a check of IsInitialized, and those that fail it
 * are dropped, not queued.
 */
#include "analytics/attribution/AdjustController.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "core/util/BoolText.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AppSetIdReader.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

/// Focus that returns within this many seconds of an app-open event is the same opening.
constexpr int SameOpeningSeconds = 4;
// ReportCampaign cuts the name once, so the user property and the debug event carry the same text.
constexpr std::size_t MaxCampaignLength = 30;

/// The attribution's tracker names, and the names of the player record's tracker types (`TrackerTypes`) they stand for.
constexpr std::pair<std::string_view, std::string_view> TrackerMapping[] = {
    {"Organic", "Organic"},
    {"Facebook Installs", "Facebook"},
    {"Google Ads ACI", "Google"},
    {"Friend Invite", "FriendInvite"},
};

// The program-wide slot behind Instance(), which OnCreate fills.
struct InstanceSlot {
    Handle<AdjustController> instance;
};

// Builds the event name from prefix and value, so "retention_" with 7 looks up "retention_7". An
// unlisted value returns before the lookup, which keeps EventToken from logging an error for a
// name that is not meant to exist.
void SendIfListed(AdjustController& adjust, const std::string& prefix, int value, std::initializer_list<int> listed) {
    if (std::ranges::count(listed, value) > 0) adjust.SendCustomEvent(EventToken(prefix + std::to_string(value)));
}

/// Rounds the decimal that the float stands for, with half a cent going up.
CallbackValues RevenueValues(float revenue) {
    // In binary, 1.005 * 100 comes out just below 100.5 and would round down to 100. The added
    // 1e-9 lifts it over the half, so it rounds to 101 and the text is "1.01".
    constexpr double BinaryError = 1e-9;
    const double cents = std::round(json::Value(revenue).AsDouble() * 100 + BinaryError);
    return {{"zund_revenue", fmt::format("{:.2f}", cents / 100)}};
}

// The tracker name must match exactly, case included: "Google Ads ACI" is stored as "Google". A
// name outside the mapping stores nothing, so the record keeps the type it had.
void StoreTrackerType(const std::string& trackerName) {
    for (const auto& [name, type] : TrackerMapping) {
        if (name != trackerName) continue;
        Log::Info("tracker type: {}", type);
        Sources().setTrackerType(std::string(type));
    }
}

// An empty label leaves the referrer in the record untouched and reports no invite.
void StoreReferrer(const std::string& clickLabel) {
    if (clickLabel.empty()) return;
    Log::Info("Attribution Label: {}", clickLabel);
    Sources().setReferrerUserId(clickLabel);
    Controllers().AnalyticsController->InviteReceived(clickLabel);
}

void ReportCampaignSource(const std::string& campaign) {
    WexaAnalytics::DebugEvent("campaign_source", {{"campaign", campaign}});
}

}  // namespace

AdjustController* AdjustController::Instance() {
    return Global<InstanceSlot>().instance;
}

void AdjustController::OnCreate() {
    // A second component leaves the first one in the slot and does not start the SDK again.
    if (Instance()) {
        Log::Error("Adjust Controller Run Twice");
        return;
    }
    // Set before the SDK starts, so code that runs during the start can already find the
    // controller.
    Global<InstanceSlot>().instance = this;
    StartSdk();
}

void AdjustController::StartSdk() {
    // The SDK may report an attribution before the game is ready for it, which AttributionChanged
    // allows for.
    Service<Attribution>().Start({.appToken = Settings::GetString("attributionAppTokenAndroid"),
                                  .environment = AttributionConfig::Environment::Production,
                                  .logLevel = AttributionConfig::LogLevel::Info,
                                  .allowSuppressLogLevel = true,
                                  .delayFirstSession = true,
                                  .externalDeviceId = Device::UniqueId(),
                                  .onAttributionChanged = {this, &AdjustController::AttributionChanged}});
    Log::Warning("------> Adjust Init Production : Info");
}

void AdjustController::InitializeVariables() {
    // With 0 as the last time, the next focus after initialization counts as a new opening.
    _lastAppOpenEventSentTime = 0;
}

void AdjustController::InitializedDependencies() {
    // Handles an attribution that came too early. The flag is still false here, so a repeated call
    // does not handle the same one again.
    if (!IsInitialized && _adjustAttribution) HandleAttribution(*_adjustAttribution);
    StoreDeviceIdentifiers();
    // Must precede the callback and the app-open event: SendCustomEvent drops whatever comes while
    // this is false, including events sent by the callback's listeners.
    IsInitialized = true;
    OnInitializedCallback.Raise();
    SendAppOpenEvent();
    _logController.Log("------> adjust dependencies initialized !");
    Log::Warning("------> adjust dependencies initialized ! True");
}

// The two advertising ids are delivered through callbacks that the player record supplies, while
// the app set id is read and stored directly.
void AdjustController::StoreDeviceIdentifiers() {
    const AnalyticsSources& player = Sources();
    Service<Attribution>().GetIdfa(player.keepIdfa());
    Service<Attribution>().GetGoogleAdId(player.keepGoogleAdId());
    player.setGoogleAppSetId(Service<AppSetIdReader>().GetAppSetId());
}

void AdjustController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !IsInitialized) return;
    const std::int64_t now = Controllers().TimeController->GetServerUTCTimestamp();
    // After an event at second 1000, focus at 1004 sends nothing and focus at 1005 sends a new
    // one.
    if (now - _lastAppOpenEventSentTime > SameOpeningSeconds) SendAppOpenEvent();
}

void AdjustController::SendAppOpenEvent() {
    // Noted for openings from both the start and a return of focus, so the next focus is measured
    // from whichever came last.
    _lastAppOpenEventSentTime = Controllers().TimeController->GetServerUTCTimestamp();
    SendCustomEvent(EventToken("app_open"));
    AnalyticsController& analytics = *Controllers().AnalyticsController;
    if (analytics.IsFirebaseAvailable()) analytics.FirebaseAnalyticsLogEvent("zund_app_opened");
}

void AdjustController::AttributionChanged(const InstallAttribution& attribution) {
    // Kept in either case. If several arrive before initialization, the last one replaces the
    // others and is the one handled.
    _adjustAttribution = attribution;
    if (IsInitialized) HandleAttribution(attribution);
    Log::Warning("------> AttributionChanged {}", BoolText(IsInitialized));
}

// The listeners come last, so they run after the analytics controller and the player record have
// been given the data.
void AdjustController::HandleAttribution(const InstallAttribution& attribution) {
    _logController.Log(fmt::format("Open Attribution Success: Attribution Data -> tracker {}, network {}, campaign {}",
                                   attribution.TrackerName, attribution.Network, attribution.Campaign));
    Controllers().AnalyticsController->AdjustAttribution(attribution);
    Service<Attribution>().GetAdid(Sources().keepAdId());
    StoreTrackerType(attribution.TrackerName);
    StoreReferrer(attribution.ClickLabel);
    ReportCampaign(attribution.Campaign);
    OnAdjustAttributionChangedCallback.Raise(attribution);
    Log::Warning("------> AttributionChangedDelegateComplete");
}

// Without Firebase only the debug event goes out, with an error text in place of the campaign. An
// empty campaign is reported as "organic".
void AdjustController::ReportCampaign(const std::string& campaign) {
    AnalyticsController& analytics = *Controllers().AnalyticsController;
    Log::Info("campaign: {}", campaign.empty() ? "organic" : campaign);
    if (!analytics.IsFirebaseAvailable()) {
        ReportCampaignSource("error_firebase_not_available");
    } else if (campaign.empty()) {
        analytics.FirebaseAnalyticsSetUserProperty("campaign", "organic");
        ReportCampaignSource("organic");
    } else {
        const std::string shortened = text::Substring(campaign, 0, MaxCampaignLength);
        ReportCampaignSource(shortened);
        analytics.FirebaseAnalyticsSetUserProperty("campaign", shortened);
    }
}

// The common gate for events made of a token and values. Senders that build their own record check
// IsInitialized themselves.
void AdjustController::SendCustomEvent(const std::string& customEventToken, const CallbackValues& customEventValues) {
    if (IsInitialized) Service<Attribution>().TrackEvent({customEventToken, customEventValues});
}

void AdjustController::SendRetentionEvent(int day) {
    SendIfListed(*this, "retention_", day, {1, 2, 3, 7, 14});
}

// The level must equal a listed one: 150 sends "reached_level_150", 151 sends nothing. A caller
// that jumps from 149 to 151 therefore reports no milestone.
void AdjustController::SendLevelEvent(int level) {
    SendIfListed(*this, "reached_level_", level, {100, 150, 200, 250, 300});
}

void AdjustController::SendStarTournamentEvent(int stars) {
    SendIfListed(*this, "tournament_stars_", stars, {1, 2, 3});
}

void AdjustController::SendConsecutiveDaysLoggedInEvent(int days) {
    SendIfListed(*this, "consecutive_days_", days, {5, 6, 7});
}

void AdjustController::SendZundTotalRevenueEvent(float revenue) {
    SendCustomEvent(EventToken("zund_total_revenue"), RevenueValues(revenue));
}

void AdjustController::SendZundAdvertisementRevenueEvent(float revenue) {
    SendCustomEvent(EventToken("zund_ad_revenue"), RevenueValues(revenue));
}

// The currency is fixed, so the ad's revenue has to be in US dollars.
void AdjustController::SendAdRevenue(const MediatedAd& ad) {
    if (!IsInitialized) return;
    Service<Attribution>().TrackAdRevenue({.source = Settings::GetString("adPlatformName"),
                                           .revenue = ad.revenue,
                                           .currency = "USD",
                                           .network = ad.networkName,
                                           .adUnit = ad.adUnitId,
                                           .placement = ad.placement});
}

void AdjustController::SendInAppPurchaseEvent(ProductTypes productType, const std::string& productId,
                                              const std::string& transactionId, const std::string& /*receipt*/,
                                              const std::string& currency, double amount,
                                              const std::string& /*contentType*/) {
    if (!IsInitialized) return;
    AttributionEvent event{.token = EventToken("purchase"),
                           .callbackParameters = {{"productID", productId}},
                           .revenue = amount,
                           .currency = currency,
                           .transactionId = transactionId};
    // For these offers the product id goes out twice, as "productID" and again as "csOfferId".
    if (text::Contains(Sources().productName(productType), "TandixClubOffer")) {
        event.callbackParameters.emplace_back("csOfferId", productId);
    }
    Service<Attribution>().TrackEvent(event);
}

// The country code is compared without regard to case, so "IN" and "in" both change each ".com" in
// the link to ".net.in". For other countries the link is returned as it came.
std::string AdjustController::UpdateTrackerLink(const std::string& trackerLink) const {
    const bool isInIndia = text::EqualsIgnoreCase(Sources().countryCode(), "in");
    return isInIndia ? text::ReplaceAll(trackerLink, ".com", ".net.in") : trackerLink;
}

}  // namespace tandix
