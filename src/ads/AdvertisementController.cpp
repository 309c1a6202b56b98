/*
 * Starts the ad service, shows interstitials, rewarded videos and the banner, and turns what the
 * ad SDKs call back into this class's own events. Start-up has two halves, the SDK's
 * initialisation and `InitializeAdvertisement`; whichever comes second attaches the listeners. A
 * show is requested from `WexaAds`, and its outcome returns by two routes: the mediation's events
 * for display and failure, and the callbacks handed to `WexaAds` for reward and close. Those
 * handlers keep `IsAdShown`, the stored watch times and the freeze marker in step, and do so
 * before they raise the public event.
 */
#include "ads/AdvertisementController.h"

#include <algorithm>
#include <cmath>

#include "ads/BannerUnlockDTO.h"
#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAds.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "analytics/publisher/WexaCore.h"
#include "core/session/SessionDataController.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr const char* LastAdWatchTimeKey = "LastAdWatchTime";
constexpr float AnalyticsReleaseDelay = 5;  // real seconds

struct InstanceSlot {
    Handle<AdvertisementController> instance;
};

AdMediation& Sdk() {
    return Service<AdMediation>();
}

AnalyticsController& Analytics() {
    return *Controllers().AnalyticsController;
}

}  // namespace

AdvertisementController* AdvertisementController::Instance() {
    return Global<InstanceSlot>().instance;
}

void AdvertisementController::OnCreate() {
    // A later copy stands down: the first one has the mediation SDK's events.
    if (Instance()) return;
    Global<InstanceSlot>().instance = this;
    MAXAppOpenAdUnit = Settings::GetString("appOpenAdUnit");
    MAXInterstitialAdUnit = Settings::GetString("interstitialAdUnit");
    MAXNewUserInterstitialAdUnit = Settings::GetString("newUserInterstitialAdUnit");
    // Registered last, once the ad unit names have been read: the load handlers compare incoming
    // units with them.
    Sdk().WhenInitialized({this, &AdvertisementController::OnMAXSdkInitializedEvent});
}

// Resets the ad state but not the two start-up flags, so it does not undo an SDK initialisation
// that has already arrived. With the map of loaded units empty, an interstitial shown before the
// next load event is reported with empty network and creative names.
void AdvertisementController::InitializeVariables() {
    IsBannerShown = false;
    IsAdShown = false;
    LastRewardedOpenTime = 0;
    LastLoadedAppOpenNetworkName.clear();
    LastLoadedAppOpenCreativeIdentifier.clear();
    LastLoadedRewardedVideoNetworkName.clear();
    LastLoadedRewardedVideoCreativeIdentifier.clear();
    _LoadedAdUnitInfo.clear();
    StampRewardedVideoWatched();  // so the cooldowns also run from the start of the app
}

void AdvertisementController::InitializeAdvertisement() {
    InitializedDependencies();
    Controllers().AdjustController()->InitializedDependencies();
    // Reports a marker left by the previous run and then deletes it. It has to come before the
    // first ad of this run, which would overwrite that marker with its own.
    SendAdvertisementFreezeEventIfNecessary();
}

void AdvertisementController::InitializedDependencies() {
    // Set before `_sdkConfiguration` is tested. `OnMAXSdkInitializedEvent` does the mirror image,
    // storing the configuration before it tests this flag, so the later of the two finds both
    // halves present and the earlier one does nothing more.
    _isDependenciesInitialized = true;
    Player().OnLoginCompleted.Add(this, &AdvertisementController::OnLoginCompleted);
    // The rule for new users is part of the fetched configuration. Until it arrives
    // `_isInNewUserWaterfall` stays false and the regular unit is named.
    ads::WhenConfigFetched(this, &AdvertisementController::CheckNewUserWaterfall);
    if (_sdkConfiguration) OnMAXSdkInitialized();

    Sdk().SetDataProcessingOptions({"LDU"}, 0, 0);
    Sdk().SetExceptionHandlerEnabled(false);
    Sdk().SetExtraParameter("eifc", Settings::GetString("adEifcParameter"));
    // Covers a login that was completed before the subscription above. An empty id is ignored
    // there.
    OnLoginCompleted(Player().GetUserId());
    Log::Warning("------> advertisement dependencies initialized ! {}", _isDependenciesInitialized);
}

void AdvertisementController::OnMAXSdkInitializedEvent(const AdSdkConfiguration& configuration) {
    _sdkConfiguration = configuration;
    if (_isDependenciesInitialized) OnMAXSdkInitialized();
    // These two do not wait for the dependencies: they run as soon as the SDK reports in, even
    // when the rest of the start-up is still to come.
    Service<Attribution>().EndFirstSessionDelay();
    WexaCore::AdjustInitialized();
    Log::Warning("------> OnMAXSdkInitializedEvent {}", _isDependenciesInitialized);
}

// Expects the SDK configuration and the dependencies to be present. It must run once per start,
// because a second pass would add each listener again and count shows and revenue twice.
void AdvertisementController::OnMAXSdkInitialized() {
    LogLine("MAX Sdk Initialized");
    OnMediationInitialized.Raise();
    AfterReal(AnalyticsReleaseDelay, &WexaAnalytics::ReleaseEvents);
    Controllers().SessionDataController->GetAdvertisingIdentifier();
    ListenToLoads();
    ListenToShows();
    ListenToAppOpenAds();
    ListenToRevenue();
    _logController.Log(ZundLogLevels::Warning, "------> OnMAXSdkInitializedEvent ");
}

void AdvertisementController::OnLoginCompleted(const std::string& userId) {
    if (!userId.empty()) Sdk().SetUserId(userId);
}

void AdvertisementController::ListenToShows() {
    AdEvents& interstitial = Sdk().Events(AdFormat::Interstitial);
    interstitial.OnDisplayed.Add(this, &AdvertisementController::OnInterstitialDisplayed);
    interstitial.OnDisplayFailed.Add(this, &AdvertisementController::OnInterstitialDisplayFailed);
    // This event only logs and re-checks the new-user unit. The close itself, with its stamps and
    // counters, is handled by the callback that `ShowMAXInterstitial` gives to `WexaAds`.
    interstitial.OnHidden.Add(this, &AdvertisementController::OnInterstitialHidden);

    // The reward and the close of a video come through `WexaAds`.
    AdEvents& rewarded = Sdk().Events(AdFormat::Rewarded);
    rewarded.OnDisplayed.Add(this, &AdvertisementController::OnRewardedDisplayed);
    rewarded.OnDisplayFailed.Add(this, &AdvertisementController::OnRewardedDisplayFailed);
}

bool AdvertisementController::IsMAXInitialized() const {
    return Sdk().IsInitialized();
}

std::string AdvertisementController::GetCountryCode() const {
    return _sdkConfiguration ? _sdkConfiguration->countryCode : std::string();
}

bool AdvertisementController::IsAdsRemoved() const {
    return Player().IsAdsRemoved() || Player().IsAdsRemovedSubscription();
}

int AdvertisementController::GetGlobalLastWatched() const {
    return Prefs::GetInt(LastAdWatchTimeKey);
}

void AdvertisementController::StampAdWatched() {
    Prefs::SetInt(LastAdWatchTimeKey, ServerNow());
}

// Writes both times, so a video restarts the cooldown for ads in general as well as its own. An
// interstitial goes through `StampAdWatched` alone and leaves the rewarded time as it was.
void AdvertisementController::StampRewardedVideoWatched() {
    StampAdWatched();
    Prefs::SetInt("LastRewardedVideoWatchTime", ServerNow());
}

// Interstitials

bool AdvertisementController::IsInterstitialLoaded(const std::string& /*adUnit*/) const {
    // One answer serves all units, so app-open and resume ads wait on the same readiness as
    // ordinary interstitials.
    return WexaAds::IsInterstitialReady();
}

// Ends in one of three ways. The overlap test comes first: while an ad is up the caller hears that
// one is already showing, even if no other is loaded.
void AdvertisementController::ShowInterstitial(const std::string& adUnit, const std::string& interstitialShowLocation,
                                               bool /*isAppOpen*/) {
    if (IsAdShown) {
        OnCannotShowInterstitialOneAlreadyShowing.Raise();
    } else if (!IsInterstitialLoaded()) {
        OnInterstitialNotLoaded.Raise();
    } else {
        ShowMAXInterstitial(adUnit, interstitialShowLocation);
    }
}

void AdvertisementController::ShowMAXInterstitial(AdUnit adUnit, const std::string& location) {
    // Asked before anything is reported, so a refusal leaves no show in analytics and no freeze
    // marker behind.
    if (!WexaAds::TryShowInterstitial(location, {this, &AdvertisementController::TriggerOnInterstitialAdClosed})) {
        return OnInterstitialNotLoaded.Raise();
    }
    _logController.Log("ShowMAXInterstitial");
    SupportLog("Show Interstitial Ad");
    Analytics().FirebaseAnalyticsLogEvent("show_interstitial");
    // Looked up with `find`, since `[]` would insert an entry for a unit that has never loaded.
    // Such a unit gives empty names.
    const auto loaded = _LoadedAdUnitInfo.find(adUnit);
    const AdInfo ad = loaded != _LoadedAdUnitInfo.end() ? loaded->second : AdInfo{};
    Analytics().CrashlyticsLog(fmt::format("Show Interstitial Ad {} {}", ad.networkName, ad.creativeID));
    Analytics().SendInterstitialShowLocationEvent(location, ad.networkName);
    SetAdvertisementFreezeVariables("Interstitial", ad);
}

void AdvertisementController::OnInterstitialDisplayed(AdUnit adUnit, const MediatedAd* ad) {
    LogAd("MAXInterstitialOnAdDisplayedEvent", adUnit, ad);
    // Raised on display, not on request, and before the event, so a listener that asks for another
    // interstitial is turned away.
    IsAdShown = true;
    OnInterstitialAdOpened.Raise();
    // Counted before it is sent, so the report includes this show. The same count decides the
    // "5_Ads" and "20_Ads" rules for new users.
    Player().IncreaseInterstitialShowCount();
    Analytics().SendInterstitialShowCountEvent(Player().GetInterstitialShowCount());
    Prefs::SetString("LastSeenInterstitial", Describe(ad).creativeID);
}

// No watch time is written, so a failed ad does not restart the cooldowns. The marker goes at
// once, without the short delay used after a close.
void AdvertisementController::OnInterstitialDisplayFailed(AdUnit adUnit, const AdError& error, const MediatedAd*) {
    LogFailure("MAXInterstitialOnAdDisplayFailedEvent", adUnit, error);
    CheckNewUserWaterfallAfter(adUnit);
    ClearAdvertisementFreezeVariables();
    OnInterstitialFailedToDisplay.Raise();
}

void AdvertisementController::OnInterstitialHidden(AdUnit adUnit, const MediatedAd* ad) {
    LogAd("MAXInterstitialOnAdHiddenEvent", adUnit, ad);
    CheckNewUserWaterfallAfter(adUnit);
}

// The flag and the watch time are settled before the event is raised, so a listener may ask for
// the next ad or read the cooldown straight away.
void AdvertisementController::TriggerOnInterstitialAdClosed() {
    IsAdShown = false;
    StampAdWatched();
    Player().IncreaseInterstitialShowCountPerDay();
    ClearAdvertisementFreezeVariablesRoutine();
    OnInterstitialAdClosed.Raise();
}

// Rewarded videos

bool AdvertisementController::IsRewardedVideoLoaded() const {
    return WexaAds::IsRewardedReady();
}

void AdvertisementController::ShowRewardedVideo(const std::string& rewardedVideoShowLocation,
                                                const AnalyticsData& additionalData) {
    if (IsRewardedVideoLoaded()) ShowMAXRewardedVideo(rewardedVideoShowLocation, additionalData);
}

// Unlike an interstitial, a video is reported and marked before it is requested. If `WexaAds`
// refuses it, `FailRewardedVideo` takes the marker down again.
void AdvertisementController::ShowMAXRewardedVideo(const std::string& location, const AnalyticsData& additionalData) {
    const AdInfo ad{LastLoadedRewardedVideoNetworkName, LastLoadedRewardedVideoCreativeIdentifier};
    _logController.Log("ShowMaxRewardedVideo");
    SupportLog("Show Rewarded Ad From -> " + location);
    Analytics().FirebaseAnalyticsLogEvent("show_rewarded");
    Analytics().CrashlyticsLog(fmt::format("Show Rewarded Ad {} {}", ad.networkName, ad.creativeID));
    Analytics().SendRewardedVideoShowLocationEvent(location, ad.networkName, additionalData);
    SetAdvertisementFreezeVariables("RewardedVideo", ad);
    LastRewardedOpenTime = ServerNow();

    const auto reward = [this, openedAt = Time::RealNow()] {
        // Any answer of the backend may set the server clock back a second, and screens refuse a video that looks
        // short.
        const auto secondsOpen = static_cast<int>(std::lround(Time::RealNow() - openedAt));
        // Moves the opening time back when the server clock has lost time, and never forward.
        // Opened at 1000 and rewarded 30 real seconds later with the clock at 1029, it becomes
        // min(1000, 999) = 999, so the video still measures 30 seconds. With the clock at 1035 it
        // stays 1000.
        LastRewardedOpenTime = std::min(LastRewardedOpenTime, SaturatingSubtract(ServerNow(), secondsOpen));
        OnRewardedAdRewarded.Raise();
    };
    const Action onRewarded{this, reward};
    const Action onClosed{this, &AdvertisementController::TriggerOnRewardedAdClosed};
    if (!WexaAds::TryShowRewarded(location, onRewarded, onClosed)) FailRewardedVideo();
}

void AdvertisementController::OnRewardedDisplayed(AdUnit adUnit, const MediatedAd* ad) {
    LogAd("MAXRewardedVideoOnAdDisplayedEvent", adUnit, ad);
    OnRewardedAdOpened.Raise();
    Player().IncreaseRewardedVideoShowCount();
    Analytics().SendRewardedShowCountEvent(Player().GetRewardedVideoShowCount());
    Prefs::SetString("LastSeenRewarded", Describe(ad).creativeID);
}

void AdvertisementController::OnRewardedDisplayFailed(AdUnit adUnit, const AdError& error, const MediatedAd*) {
    LogFailure("MAXRewardedVideoOnAdDisplayFailedEvent", adUnit, error);
    FailRewardedVideo();
}

// Shared by both ways a video can fail: `WexaAds` refuses it at once, or the mediation later
// reports a display failure. The cooldowns keep running from the previous ad.
void AdvertisementController::FailRewardedVideo() {
    ClearAdvertisementFreezeVariables();
    OnRewardedAdFailedToDisplay.Raise();
}

// Runs on the close whether or not the reward came, so an abandoned video also restarts the
// cooldowns and counts towards the day.
void AdvertisementController::TriggerOnRewardedAdClosed() {
    StampRewardedVideoWatched();
    Player().IncreaseRewardedVideoShowCountPerDay();
    ClearAdvertisementFreezeVariablesRoutine();
    OnRewardedAdClosed.Raise();
}

// The banner

void AdvertisementController::ShowBanner(BannerPlacement placement) {
    const BannerUnlockDTO& unlock = *ads::Config().BannerUnlockConfig;
    const int level = Player().GetUserLevel();
    // Each placement has its own threshold, and `None` skips both. With `unlock.level` at 5, a
    // level 4 player is refused and a level 5 player passes. A refusal leaves a banner that is
    // already up, and its flag, untouched.
    if (placement == BannerPlacement::Level && level < unlock.level) return;
    if (placement == BannerPlacement::EndLevel && level < unlock.endLevel) return;
    if (!IsBannerShowAvailable()) return;
    // Takes the answer of `WexaAds`, so the flag stays false if the banner was not put up.
    IsBannerShown = WexaAds::ShowBanner();
    SupportLog("Show Banner Ad");
}

void AdvertisementController::HideBanner() {
    IsBannerShown = false;
    WexaAds::HideBanner();
}

bool AdvertisementController::IsBannerShowAvailable() const {
    return !IsAdsRemoved() && !Controllers().AdBlockController->IsAdBlockingEnabled();
}

void AdvertisementController::SetBannerBackgroundColor(Color color) {
    Sdk().SetBannerBackgroundColor(Settings::GetString("bannerAdUnit"), color);
}

}  // namespace tandix
