#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "analytics/publisher/AnalyticsData.h"
#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/AdMediation.h"

namespace tandix {

enum class AppOpenType { AppStart, AppResume };
enum class BannerPlacement { None, Level, EndLevel };

/// The one service through which the game shows advertising. It knows no placement rules: those are
/// `InterstitialController` and `RVHybridController`. Screens watch a video through a `VideoWatcher`.
/// Its methods are spread over AdvertisementController*.cpp by concern.
class AdvertisementController : public Component {
public:
    static constexpr int DailyRewardedVideoLimit = 10;

    /// Null before "StarterScene".
    static AdvertisementController* Instance();

    Event<> OnAppOpenAdOpened;
    Event<> OnAppOpenAdClosed;
    Event<> OnInterstitialAdOpened;
    Event<> OnInterstitialAdClosed;
    // No close event follows these three.
    Event<> OnInterstitialNotLoaded;
    Event<> OnCannotShowInterstitialOneAlreadyShowing;
    Event<> OnInterstitialFailedToDisplay;
    Event<> OnRewardedAdOpened;
    Event<> OnRewardedAdRewarded;  // normally before the close
    Event<> OnRewardedAdClosed;
    Event<> OnRewardedAdFailedToDisplay;  // no close event follows
    /// The mediation is ready; raised before anything else starts on it. The billboards begin here.
    Event<> OnMediationInitialized;

    bool IsBannerShown = false;
    /// An interstitial or an app-open ad is on screen. Rewarded videos do not count.
    bool IsAdShown = false;
    /// When the last rewarded video was asked for; server UTC.
    int LastRewardedOpenTime = 0;
    std::string LastLoadedAppOpenNetworkName;
    std::string LastLoadedAppOpenCreativeIdentifier;
    std::string LastLoadedRewardedVideoNetworkName;
    std::string LastLoadedRewardedVideoCreativeIdentifier;

    /// Comes before every other call.
    void InitializeVariables();
    /// The service is ready once this has run and the SDK has initialised, in either order.
    void InitializeAdvertisement();
    bool IsMAXInitialized() const;
    /// As the SDK reported it; empty before.
    std::string GetCountryCode() const;

    /// By purchase or by subscription.
    bool IsAdsRemoved() const;
    /// When the last ad of any kind closed, or else the app started; server UTC.
    int GetGlobalLastWatched() const;
    /// Restarts the cooldowns as a watched video does.
    void StampRewardedVideoWatched();

    // Interstitials. The ad unit only chooses whose network and creative the reports name.
    std::string InterstitialAdUnitId() const;
    bool IsInterstitialLoaded(const std::string& adUnit = {}) const;
    void ShowInterstitial(const std::string& adUnit, const std::string& interstitialShowLocation, bool isAppOpen);
    /// These two only raise the event.
    void ManuallyTriggerOnInterstitialAdOpened() { OnInterstitialAdOpened.Raise(); }
    void ManuallyTriggerOnInterstitialAdClosed() { OnInterstitialAdClosed.Raise(); }

    // Rewarded videos
    bool IsRewardedVideoLoaded() const;
    /// Does nothing, and raises nothing, when none is loaded.
    void ShowRewardedVideo(const std::string& rewardedVideoShowLocation, const AnalyticsData& additionalData = {});

    // The banner
    void ShowBanner(BannerPlacement placement);
    void HideBanner();
    void DestroyBanner() { HideBanner(); }
    bool IsBannerShowAvailable() const;
    void SetBannerBackgroundColor(Color color);

    // App-open and resume ads, which are served as interstitials
    bool IsAppOpenLoaded() const { return IsInterstitialLoaded(); }
    /// Shows the ad-blocked notice when only ad-free time stands in the way.
    bool ShouldShowAppOpen(AppOpenType type);
    void ShowAppOpen(AppOpenType type);
    void StopShowAppResumeRoutine();

    // The daily counters, renewed after local midnight
    void ResetRewardedVideoLimitIfNecessary();
    void DecreaseRewardedVideoLimit();
    /// Seconds until the limit is renewed.
    int GetRewardedVideoLimitRemainingTime();
    void ResetRewardedVideoShowCountPerDayIfNecessary();
    void ResetInterstitialShowCountPerDayIfNecessary();

private:
    struct AdInfo {
        std::string networkName;
        std::string creativeID;
    };

    using AdUnit = const std::string&;

    // Seconds
    static constexpr int MIN_AD_LOAD_RETRY_WAIT = 1;
    static constexpr int MAX_AD_LOAD_RETRY_WAIT = 16;

    // AdvertisementController.cpp
    void OnCreate() override;
    void InitializedDependencies();
    void OnMAXSdkInitializedEvent(const AdSdkConfiguration& configuration);
    void OnMAXSdkInitialized();
    void OnLoginCompleted(const std::string& userId);
    void ListenToShows();
    void ShowMAXInterstitial(AdUnit adUnit, const std::string& location);
    void ShowMAXRewardedVideo(const std::string& location, const AnalyticsData& additionalData);
    void OnInterstitialDisplayed(AdUnit adUnit, const MediatedAd* ad);
    void OnInterstitialDisplayFailed(AdUnit adUnit, const AdError& error, const MediatedAd* ad);
    void OnInterstitialHidden(AdUnit adUnit, const MediatedAd* ad);
    void TriggerOnInterstitialAdClosed();
    void OnRewardedDisplayed(AdUnit adUnit, const MediatedAd* ad);
    void OnRewardedDisplayFailed(AdUnit adUnit, const AdError& error, const MediatedAd* ad);
    void FailRewardedVideo();
    void TriggerOnRewardedAdClosed();
    void StampAdWatched();

    // AdvertisementControllerAppOpen.cpp
    void OnApplicationPause(bool isPaused) override;
    std::optional<int> GetAppOpenDueTime(AppOpenType type) const;
    Task ShowAppResumeAd();
    void ListenToAppOpenAds();
    void OnAppOpenHidden(AdUnit adUnit, const MediatedAd* ad);
    void TriggerOnAppOpenAdClosed();

    // AdvertisementControllerLimits.cpp
    bool IsNewDayFor(const std::string& counter, int checkDay);

    // AdvertisementControllerLoading.cpp
    void ListenToLoads();
    void OnInterstitialLoaded(AdUnit adUnit, const MediatedAd* ad);
    void OnInterstitialLoadFailed(AdUnit adUnit, const AdError& error);
    void StartLoadInterWithDelay(float waitTime, AdUnit adUnit);
    void SetNewCPMFloor();
    void CheckNewUserWaterfall();
    void CheckNewUserWaterfallAfter(AdUnit adUnit);

    // AdvertisementControllerReports.cpp
    static AdInfo Describe(const MediatedAd* ad);
    static void SupportLog(const std::string& line);
    void LogLine(const std::string& line) const;
    void LogAd(std::string_view callback, AdUnit adUnit, const MediatedAd* ad) const;
    void LogLoaded(std::string_view callback, AdUnit adUnit, const MediatedAd* ad) const;
    void LogFailure(std::string_view callback, AdUnit adUnit, const AdError& error) const;
    void ListenToRevenue();
    void MAXOnAdRevenuePaidEvent(AdUnit adUnit, const MediatedAd* ad);
    void MAXRevudidBannerOnAdRevenuePaidEvent(AdUnit adUnit, const MediatedAd* ad);
    void MAXRevudidInterstitialOnAdRevenuePaidEvent(AdUnit adUnit, const MediatedAd* ad);
    void MAXRevudidRewardedOnAdRevenuePaidEvent(AdUnit adUnit, const MediatedAd* ad);
    void MAXBannerOnAdLoadedEvent(AdUnit adUnit, const MediatedAd* ad);
    void SendAdvertisementRevenueEventIfNecessary();
    void SendTotalLifeTimeValueEventIfNecessary();
    void SetAdvertisementFreezeVariables(const std::string& adType, const AdInfo& ad);
    void ClearAdvertisementFreezeVariables();
    void ClearAdvertisementFreezeVariablesRoutine();
    void SendAdvertisementFreezeEventIfNecessary();

    std::string MAXAppOpenAdUnit;
    std::string MAXInterstitialAdUnit;
    std::string MAXNewUserInterstitialAdUnit;
    std::optional<AdSdkConfiguration> _sdkConfiguration;
    bool _isDependenciesInitialized = false;

    int _lastBGTimestamp = 0;  // server UTC
    Handle<class Widget> _adLoadingSplash;
    TaskHandle _loadAppResumeRoutine;

    std::map<std::string, AdInfo> _LoadedAdUnitInfo;
    std::set<std::string> _loadingInterstitialAdUnits;  // those with a retry wait running
    bool _isInNewUserWaterfall = false;
    int _retryAttempt = 0;    // failed loads of the regular interstitial unit since it last loaded
    double _lastRevenue = 0;  // US dollars, of that last load
    int _interLoadWait = MIN_AD_LOAD_RETRY_WAIT;
    int _rvLoadWait = MIN_AD_LOAD_RETRY_WAIT;

    TaskHandle _clearFreezeMarker;
    /// Of each daily counter, the days of the check last written to the support log: it is written only when they
    /// change, however often the counter is asked.
    std::map<std::string, std::pair<int, int>> _loggedDayChecks;
    ZundLogController _logController{ZundLogLevels::Log, "AdvertisementController"};
};

}  // namespace tandix
