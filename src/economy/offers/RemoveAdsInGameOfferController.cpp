#include "economy/offers/RemoveAdsInGameOfferController.h"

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

bool& IsLeavingLevel() {
    return Session().ShouldInGameRemoveAdsOfferPopupShowAfterSceneChange;
}

bool IsSwitchedOn() {
    return ads::Config().RemoveAdsPopupABStatus == 1;
}

}  // namespace

void RemoveAdsInGameOfferController::OnStart() {
    AdvertisementController& facade = *Controllers().AdvertisementController();
    facade.OnInterstitialAdOpened.Add(this, [this, &facade] {
        _isInterstitialShown = true;
        _wasInterstitialSwallowed = !facade.IsAdShown;
    });
    facade.OnInterstitialAdClosed.Add(this, &RemoveAdsInGameOfferController::OnInterstitialAdClosed);
    Controllers().SceneLoadingController->SceneChanged.Add(this, &RemoveAdsInGameOfferController::OnSceneChanged);
}

bool RemoveAdsInGameOfferController::IsOfferDue() const {
    return IsSwitchedOn() && _isInterstitialShown && !IsLeavingLevel() && !Session().IsFirstRemoveAdsPopupShown &&
           Scenes::ActiveName() == GameConstants::GameplayScene;
}

void RemoveAdsInGameOfferController::OnInterstitialAdClosed() {
    if (!IsOfferDue()) return;
    if (!_wasInterstitialSwallowed) return ShowRemoveAdsPopup();
    // Ad-free time answers an ad inside the step that asked for it, such as the pause popup's continue, before that
    // step has closed its popup and resumed the level. The offer waits for the step to finish, and asks again then:
    // a way home marks the level as left on the way.
    _pendingOffer.Stop();
    _pendingOffer = AfterFrames(1, [this] {
        if (IsOfferDue()) ShowRemoveAdsPopup();
    });
}

void RemoveAdsInGameOfferController::OnSceneChanged(const std::string& /*current*/, const std::string& next) {
    if (next.empty()) return Log::Warning("nextScene or currentScene empty ");
    if (next != GameConstants::GameplayScene) {
        _isInterstitialShown = false;
        IsLeavingLevel() = false;
        return;
    }
    if (!IsSwitchedOn()) return;
    if (!_isInterstitialShown) {
        IsLeavingLevel() = false;
    } else if (IsLeavingLevel() && !Session().IsFirstRemoveAdsPopupShown) {
        ShowRemoveAdsPopup();
    }
}

void RemoveAdsInGameOfferController::ShowRemoveAdsPopup() {
    _isInterstitialShown = false;
    Session().IsFirstRemoveAdsPopupShown = true;
    IsLeavingLevel() = false;
    Time::SetScale(0);
    RemoveAdsPopupArgs args;
    args.OnPopupClose = [] { Time::SetScale(1); };
    // The popup being closed may resume the level as it goes, so the pause is set again once it has gone. A popup that
    // is then still waiting for the player may be the level's only way on, so it has to come back.
    const auto show = [args] {
        Time::SetScale(0);
        const Popup* active = Popups().GetCurrentActivePopup();
        RemoveAdsPopupArgs offer = args;
        offer.Stack = active && !active->IsClosed();
        Popups().ShowRemoveAdsPopup(offer);
    };
    const Popup* active = Popups().GetCurrentActivePopup();
    if (active && !active->IsClosed()) return show();
    Popups().CloseActivePopup(false, {this, show});
}

}  // namespace tandix
