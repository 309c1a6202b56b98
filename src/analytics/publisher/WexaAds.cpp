/*
 * Guards the game's ad requests and forwards them to the global WexaAdsModule. Readiness queries
 * only log a warning before initialisation. Requests to show or hide go through CheckUsable, which
 * throws when ads are disabled and logs an error when the module has not started.
 */
#include "analytics/publisher/WexaAds.h"

#include "analytics/publisher/WexaAdsModule.h"
#include "analytics/publisher/WexaSettingsService.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

WexaAdsModule& Module() {
    return Global<WexaAdsModule>();
}

bool CheckInitialized(LogType severity) {
    if (!Module().IsInitialized()) Log::Write(severity, "Wexa Ads is not initialized yet.");
    return Module().IsInitialized();
}

bool CheckUsable() {
    // Checked first because a disabled module never becomes initialised, and the caller would
    // otherwise see only the log entry.
    if (!WexaSettingsService::GetSettings<WexaAdsSettings>()->Enabled) {
        throw std::logic_error("Wexa Ads is not enabled! Enable it from the Wexa Settings Window.");
    }
    return CheckInitialized(LogType::Error);
}

bool IsReady(const FullScreenAdSlot* slot) {
    // The slot is tested as well, since it stays null between the module's start and the moment
    // the mediation SDK reports that it is ready.
    return CheckInitialized(LogType::Warning) && slot && slot->IsReady();
}

bool TryShow(FullScreenAdSlot* slot, const std::string& placement, Action onRewarded, Action onClosed) {
    // When this gives false, no ad was requested and neither callback will be called.
    return CheckUsable() && slot && slot->TryShow(placement, std::move(onRewarded), std::move(onClosed));
}

}  // namespace

bool WexaAds::IsInterstitialReady() {
    return IsReady(Module().Interstitial());
}

bool WexaAds::IsRewardedReady() {
    return IsReady(Module().Rewarded());
}

// The game reports its ads itself, so the module has no use for the reward and the data.
bool WexaAds::TryShowInterstitial(const std::string& placement, Action onClosed, const AnalyticsData&) {
    return TryShow(Module().Interstitial(), placement, {}, std::move(onClosed));
}

bool WexaAds::TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed,
                              const std::optional<Reward>&, const AnalyticsData&) {
    return TryShow(Module().Rewarded(), placement, std::move(onRewarded), std::move(onClosed));
}

bool WexaAds::ShowBanner() {
    return CheckUsable() && Module().ShowBanner();
}

void WexaAds::HideBanner() {
    if (CheckUsable()) Module().HideBanner();
}

}  // namespace tandix
