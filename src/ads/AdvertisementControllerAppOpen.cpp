/*
 * Decides whether an ad may greet the player at app start or on return from the background, and
 * shows it. A start ad goes straight to `ShowInterstitial`; a resume ad runs as a coroutine that
 * covers the game with a splash while it waits for a loaded ad. Going to the background records
 * the time from which the resume wait is measured. Ads served this way close through the
 * interstitial path, while the listeners at the end handle the mediation's own app-open format.
 */
#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/HelpshiftController.h"
#include "core/theme/Icon.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* LastAppOpenWatchTimeKey = "LastAppOpenWatchTime";
constexpr float ResumeSplashSeconds = 3;
constexpr float DefaultResumeLoadTimeout = 5;

Widget* CreateResumeSplash(Node& parent) {
    Canvas* canvas = Canvas::Create(parent, CanvasLayer::Curtain + 10, "AdLoadingSplash");
    canvas->Add(Ground());
    canvas->SafeArea().Add(Column({
                                      Picture(Icon::Logo).Size(820, 480).Bob(),
                                      Label("Welcome back!", Theme::Title),
                                      Label("Your game returns after a short ad.", Theme::Light),
                                      Spinner(Theme::White).Size(130),
                                  })
                               .Gap(44));
    return canvas;
}

}  // namespace

bool AdvertisementController::ShouldShowAppOpen(AppOpenType type) {
    if (IsAdsRemoved() || Player().IsBattlePassPremiumPurchased() || IsAdShown) return false;
    // Reading the flag clears it, so a visit to the help screen excuses one ad only. If the line
    // above has already refused, the flag is kept for the next call.
    if (std::exchange(Controllers().HelpshiftController->hasFocusedToHelpshift, false)) return false;

    const std::optional<int> due = GetAppOpenDueTime(type);
    if (!due || ServerNow() < *due) return false;

    AdBlockController& adBlock = *Controllers().AdBlockController;
    if (!adBlock.IsAdBlockingEnabled()) return true;
    adBlock.AdBlocked(true);
    return false;
}

// None while that kind of ad is switched off.
std::optional<int> AdvertisementController::GetAppOpenDueTime(AppOpenType type) const {
    const bool isResume = type == AppOpenType::AppResume;
    // Example for a resume: sent to the background at 1000 with a wait of 30, the ad is due at
    // 1030, so a return at 1029 shows nothing. A wait of zero means switched off, not "no
    // cooldown".
    const int wait = Prefs::GetInt(isResume ? "AppResumeBGTime" : "AppOpenCooldown");
    if (Prefs::GetInt(isResume ? "ShowAppResumeAd" : "ShowAppOpenAd") != 1 || wait == 0) return {};
    // Saturates, because a very large configured wait would otherwise overflow and could make the
    // ad due at once.
    return SaturatingAdd(isResume ? _lastBGTimestamp : Prefs::GetInt(LastAppOpenWatchTimeKey), wait);
}

void AdvertisementController::ShowAppOpen(AppOpenType type) {
    if (type == AppOpenType::AppStart) {
        // Written before the attempt, so the start cooldown begins even when no ad turns out to be
        // loaded.
        Prefs::SetInt(LastAppOpenWatchTimeKey, ServerNow());
        ShowInterstitial(MAXAppOpenAdUnit, "AppStart", true);
    } else {
        // Ends an earlier wait and removes its splash, whose handle the new routine is about to
        // overwrite.
        StopShowAppResumeRoutine();
        _loadAppResumeRoutine = Run(ShowAppResumeAd());
    }
}

Task AdvertisementController::ShowAppResumeAd() {
    _adLoadingSplash = CreateResumeSplash(GetNode());
    co_await Seconds(ResumeSplashSeconds);
    // Counted from the end of the fixed splash time. At the defaults the splash lasts 3 seconds if
    // an ad is ready by then, and about 3 + 5 = 8 if none arrives.
    const double deadline = Time::Now() + Prefs::GetFloat("AdLoadTimeout", DefaultResumeLoadTimeout);
    co_await Until([this, deadline] { return IsInterstitialLoaded() || Time::Now() >= deadline; });

    // The wait ends for either of two reasons; asking again tells which, and an ad that arrives
    // right at the deadline still counts.
    const bool isLoaded = IsInterstitialLoaded();
    Controllers().AnalyticsController->SendInterstitialShowLocationEvent(
        isLoaded ? "AppResumeLoadSuccess" : "AppResumeLoadTimeout", "");
    if (isLoaded) ShowInterstitial(MAXAppOpenAdUnit, "AppResume", true);
    // Removed only after the show was requested, so the game stays covered until then.
    _adLoadingSplash->Remove();
}

void AdvertisementController::StopShowAppResumeRoutine() {
    // A stopped coroutine does not reach its own last line, so the splash has to be removed here.
    if (_adLoadingSplash) _adLoadingSplash->Remove();
    _loadAppResumeRoutine.Stop();
}

void AdvertisementController::OnApplicationPause(bool isPaused) {
    if (!_isDependenciesInitialized) return;
    if (isPaused) {
        _lastBGTimestamp = ServerNow();
    } else if (Scenes::ActiveName() != GameConstants::GameplayScene && ShouldShowAppOpen(AppOpenType::AppResume)) {
        ShowAppOpen(AppOpenType::AppResume);
    }
}

void AdvertisementController::ListenToAppOpenAds() {
    AdEvents& events = Service<AdMediation>().Events(AdFormat::AppOpen);
    events.OnLoaded.Add(this, [this](AdUnit adUnit, const MediatedAd* ad) {
        LogLoaded("MAXAppOpenOnAdLoadedEvent", adUnit, ad);
        LastLoadedAppOpenNetworkName = Describe(ad).networkName;
        LastLoadedAppOpenCreativeIdentifier = Describe(ad).creativeID;
    });
    events.OnDisplayed.Add(this, [this](AdUnit adUnit, const MediatedAd* ad) {
        LogAd("MAXAppOpenOnAdDisplayedEvent", adUnit, ad);
        IsAdShown = true;
        OnAppOpenAdOpened.Raise();
    });
    events.OnHidden.Add(this, &AdvertisementController::OnAppOpenHidden);
}

void AdvertisementController::OnAppOpenHidden(AdUnit adUnit, const MediatedAd* ad) {
    LogLine(
        fmt::format("MAXAppOpenOnAdClosedEvent -> AdUnitId: {} - Network Name: {}", adUnit, Describe(ad).networkName));
    TriggerOnAppOpenAdClosed();
    Service<AdMediation>().Load(AdFormat::AppOpen, MAXAppOpenAdUnit);
}

// Writes its own time for the app-start cooldown and the shared one for ads in general.
void AdvertisementController::TriggerOnAppOpenAdClosed() {
    IsAdShown = false;
    Prefs::SetInt(LastAppOpenWatchTimeKey, ServerNow());
    StampAdWatched();
    OnAppOpenAdClosed.Raise();
    ClearAdvertisementFreezeVariablesRoutine();
}

}  // namespace tandix
