/*
 * Runs the start-up scene from the first frame to the menu. OnStart() sets up the services and
 * loads the user, whose callback runs Prepare(); that starts sync and the ads and then picks one
 * of two loading routes. With an ad, the route waits until an interstitial is ready or a timeout
 * fires; without one, it waits a fixed time. Both routes end in OpenMenu(), directly or through
 * the ad's events, and _isMenuRequested makes the first arrival the one that counts.
 */
#include "app/startup/StarterSceneController.h"

#include "ads/AdvertisementController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAds.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "app/startup/LoadingScreen.h"
#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Assets.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

namespace tandix {
namespace {

// Seconds, for a device on which remote configuration has not stored others.
constexpr float DefaultAdLoadTimeout = 8;
constexpr float DefaultNoAdLoadingTime = 3;

void SupportLog(const std::string& line) {
    Controllers().SupportLogController->Log(line, "StarterSceneController");
}

void ReportAdLocation(const char* location) {
    Controllers().AnalyticsController->SendInterstitialShowLocationEvent(location, "");
}

}  // namespace

void StarterSceneController::OnCreate() {
    _screen = LoadingScreen::Create(GetNode());
}

void StarterSceneController::OnStart() {
    const ControllerManager& controllers = Controllers();
    SupportLog(std::string(80, '-'));
    WexaAnalytics::SetBuildVersion(Application::Version());
    RecordAppVersion();
    UpdateLoadingBar(0);
    controllers.AdvertisementController()->InitializeVariables();
    controllers.AdjustController()->InitializeVariables();
    controllers.NetworkController->Init();
    // Prepare() starts from this callback, so sync, the session count and the ads' start all wait
    // for the user to be initialized.
    controllers.UserController->InitUser({this, [this] { Run(Prepare()); }});
}

void StarterSceneController::RecordAppVersion() {
    // Leaving early on a known version keeps LastUpdateTimestamp at the first start of that
    // version instead of moving it with every launch.
    if (Prefs::GetString("LastUpdateVersion") == Application::Version()) return;
    Prefs::SetString("LastUpdateVersion", Application::Version());
    Prefs::SetInt("LastUpdateTimestamp", Controllers().TimeController->GetServerUTCTimestamp());
}

Task StarterSceneController::Prepare() {
    co_await Frames(2);
    const ControllerManager& controllers = Controllers();
    controllers.SyncController->Init();
    controllers.UserController->IncreaseSessionCount();
    SupportLog("Session count: " + std::to_string(controllers.UserController->GetSessionCount()));
    controllers.AdvertisementController()->InitializeAdvertisement();
    co_await Assets::UnloadUnused();

    // Asked only after InitializeAdvertisement(), and just once: the answer fixes the route for
    // this start.
    const bool showsAd = controllers.AdvertisementController()->ShouldShowAppOpen(AppOpenType::AppStart);
    co_await (showsAd ? LoadWithAd() : LoadWithoutAd());
}

Task StarterSceneController::LoadWithAd() {
    _screen->LoadingText->SetText("Watch an AD from our sponsor while game loads");
    const Sequence progress = NewSequence();
    // The bar climbs to 90% in 4 seconds and rests there; with the default timeout of 8 it can
    // stand still for another 4.
    progress.Append(_screen->LoadingBar->TweenValue(0.9f, 4));
    StartLoadingTimeout(Prefs::GetFloat("AdLoadTimeout", DefaultAdLoadTimeout));
    // Whichever comes first ends the wait: the flag set by LoadingTimeout() or an interstitial
    // that is ready.
    co_await Until([this] { return _hasTimedOut || WexaAds::IsInterstitialReady(); });
    // The tween has to end before the bar is set to full, or its next step would pull the bar back
    // to 0.9 or less.
    progress.Kill();
    // Stopping the timer freezes _hasTimedOut, so the choice below, and the frame awaited in it,
    // cannot be overtaken by a late timeout.
    StopLoadingTimeout();
    UpdateLoadingBar(1);

    if (_hasTimedOut) {
        ReportAdLocation("AppStartLoadTimeout");
        OpenMenu();
    } else {
        // Gives the bar, just set to full, a frame on screen before the ad is requested.
        co_await NextFrame();
        ReportAdLocation("AppStartLoadSuccess");
        ShowAppOpenAd();
    }
}

void StarterSceneController::UpdateLoadingBar(float fill) {
    if (_screen) _screen->LoadingBar->SetValue(fill);
}

void StarterSceneController::StartLoadingTimeout(float seconds) {
    // One timer at a time: an older one left running would set _hasTimedOut in the middle of the
    // new wait.
    StopLoadingTimeout();
    _timeoutRoutine = Run(LoadingTimeout(seconds));
}

Task StarterSceneController::LoadingTimeout(float seconds) {
    _hasTimedOut = false;
    co_await Seconds(seconds);
    _hasTimedOut = true;
}

void StarterSceneController::StopLoadingTimeout() {
    _timeoutRoutine.Stop();
}

// Shows the ad and leaves the way to the menu to its events: closing, not loaded, another one
// showing and failure to display all lead to OpenMenu().
void StarterSceneController::ShowAppOpenAd() {
    // A refusal is raised inside the call, so the handlers have to be there first.
    AdvertisementController& ads = *Controllers().AdvertisementController();
    ads.OnInterstitialAdClosed.Add(this, &StarterSceneController::OnInterstitialClosed);
    ads.OnInterstitialNotLoaded.Add(this, &StarterSceneController::OpenMenu);
    ads.OnCannotShowInterstitialOneAlreadyShowing.Add(this, &StarterSceneController::OpenMenu);
    ads.OnInterstitialFailedToDisplay.Add(this, &StarterSceneController::OpenMenu);
    ads.ShowAppOpen(AppOpenType::AppStart);
}

Task StarterSceneController::LoadWithoutAd() {
    _screen->LoadingText->SetText("Loading...");
    const float seconds = Prefs::GetFloat("NoAdLoadingTime", DefaultNoAdLoadingTime);
    const Sequence progress = NewSequence();
    // Three tweens of equal length slow the bar down towards the end: with 3 seconds it reaches
    // 0.9 after one, 0.95 after two and 0.99 after three.
    for (const float fill : {0.9f, 0.95f, 0.99f}) progress.Append(_screen->LoadingBar->TweenValue(fill, seconds / 3));
    co_await Seconds(seconds);
    progress.Kill();
    OpenMenu();
}

void StarterSceneController::OnInterstitialClosed() {
    OpenMenu();
}

void StarterSceneController::OpenMenu() {
    // exchange() returns the old value, so the first call passes and later ones return. Without
    // it, two ad events in a row would open the scene twice.
    if (std::exchange(_isMenuRequested, true)) return;
    // The start-up ad is over: later ads are no business of the start-up.
    AdvertisementController& ads = *Controllers().AdvertisementController();
    for (EventBase* event : std::initializer_list<EventBase*>{&ads.OnInterstitialAdClosed, &ads.OnInterstitialNotLoaded,
                                                              &ads.OnCannotShowInterstitialOneAlreadyShowing,
                                                              &ads.OnInterstitialFailedToDisplay}) {
        event->RemoveAll(this);
    }
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

}  // namespace tandix
