/*
 * Offers the removal of ads after an interstitial that was really on screen. The opening event
 * records the ad, and the closing event shows the popup at once in the gameplay scene. When the
 * session says that the player is leaving the level, the offer waits until the gameplay scene is
 * entered again. The session also holds the mark that keeps the offer from being repeated.
 */
#include "ads/remove_ads/RemoveAdsInGameOfferController.h"

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/util/GameConstants.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

SessionDataController& Session() {
    return *Controllers().SessionDataController;
}

// Returns a reference into the session, so assignments write through to it. This controller only
// ever clears the flag.
bool& IsLeavingLevel() {
    return Session().ShouldInGameRemoveAdsOfferPopupShowAfterSceneChange;
}

bool IsSwitchedOn() {
    return ads::Config().RemoveAdsPopupABStatus == 1;
}

}  // namespace

void RemoveAdsInGameOfferController::OnStart() {
    AdvertisementController& facade = *Controllers().AdvertisementController();
    // An ad that ad-free time swallows opens and closes too, but nobody has sat through it.
    facade.OnInterstitialAdOpened.Add(this, [this, &facade] { _isInterstitialShown |= facade.IsAdShown; });
    facade.OnInterstitialAdClosed.Add(this, &RemoveAdsInGameOfferController::OnInterstitialAdClosed);
    Controllers().SceneLoadingController->SceneChanged.Add(this, &RemoveAdsInGameOfferController::OnSceneChanged);
}

// An early return leaves `_isInterstitialShown` set, which `OnSceneChanged` relies on for the
// postponed offer.
void RemoveAdsInGameOfferController::OnInterstitialAdClosed() {
    if (!IsSwitchedOn() || !_isInterstitialShown || IsLeavingLevel() || Session().IsFirstRemoveAdsPopupShown) return;
    if (Scenes::ActiveName() == GameConstants::GameplayScene) ShowRemoveAdsPopup();
}

void RemoveAdsInGameOfferController::OnSceneChanged(const std::string& /*current*/, const std::string& next) {
    if (next.empty()) return Log::Warning("nextScene or currentScene empty ");
    // Entering another scene drops the postponed offer along with the record of the ad.
    if (next != GameConstants::GameplayScene) {
        _isInterstitialShown = false;
        IsLeavingLevel() = false;
        return;
    }
    if (!IsSwitchedOn()) return;
    if (!_isInterstitialShown) {
        // Without an ad there is nothing to follow up, and a flag left standing could trigger the
        // offer after a later one.
        IsLeavingLevel() = false;
    } else if (IsLeavingLevel() && !Session().IsFirstRemoveAdsPopupShown) {
        ShowRemoveAdsPopup();
    }
}

// The marks are updated before the popup opens, so an event raised meanwhile cannot start a second
// offer. Game time stands still until the popup's close callback sets the scale back to 1.
void RemoveAdsInGameOfferController::ShowRemoveAdsPopup() {
    _isInterstitialShown = false;
    Session().IsFirstRemoveAdsPopupShown = true;
    IsLeavingLevel() = false;
    Time::SetScale(0);
    RemoveAdsPopupArgs args;
    args.OnPopupClose = [] { Time::SetScale(1); };
    // A popup that is still waiting for the player may be the level's only way on, so it has to come back.
    const Popup* active = Popups().GetCurrentActivePopup();
    args.Stack = active && !active->IsClosed();
    if (args.Stack) return Popups().ShowRemoveAdsPopup(args);
    Popups().CloseActivePopup(false, {this, [args] { Popups().ShowRemoveAdsPopup(args); }});
}

}  // namespace tandix
