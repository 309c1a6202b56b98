/*
 * Chooses the kind of ad for a placement, shows it and passes its events to the caller. The
 * configuration fills a table of placements, each with a count of watches that decides when the
 * other kind takes over. `ShowRV` records the placement, the kind and the callbacks, and the
 * facade's events are then filtered by that kind. A reward leaves the showing open; a close or a
 * failed display ends it through `Finish`.
 */
#include "ads/rewarded/RVHybridController.h"

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

AdvertisementController& Facade() {
    return *Controllers().AdvertisementController();
}

}  // namespace

RVHybridController::RVHybridController() {
    ads::WhenConfigFetched(this, &RVHybridController::LoadPlacements);

    // The facade reports every ad of the game. Each reward and each interstitial close uses up one watch of the
    // placement last shown, whoever asked for the ad; only the ad that `ShowRV` started reaches its callbacks.
    AdvertisementController& facade = Facade();
    facade.OnRewardedAdRewarded.Add(this, &RVHybridController::CountWatch);
    facade.OnInterstitialAdClosed.Add(this, &RVHybridController::CountWatch);
    Follow(facade.OnRewardedAdRewarded, AdType::RV, &RVHybridController::OnRewarded);
    Follow(facade.OnRewardedAdClosed, AdType::RV, &RVHybridController::OnClosed);
    Follow(facade.OnRewardedAdFailedToDisplay, AdType::RV, &RVHybridController::OnFailed);
    Follow(facade.OnInterstitialAdClosed, AdType::Inter, &RVHybridController::OnClosed);
    Follow(facade.OnInterstitialFailedToDisplay, AdType::Inter, &RVHybridController::OnFailed);
}

// The kind is compared when the event fires, not when the handler is added. With nothing showing,
// `_showing` is empty and equals neither kind, so the handler stays silent.
void RVHybridController::Follow(Event<>& event, AdType type, void (RVHybridController::*handler)()) {
    event.Add(this, [this, type, handler] {
        if (_showing == type) (this->*handler)();
    });
}

void RVHybridController::LoadPlacements() {
    // Loading starts the table afresh, which also returns the watch counts to zero. If a placement
    // is listed twice, the later entry wins.
    _rvPlacements.clear();
    for (const RVPlacementConfig& config : ads::Config().RVConfig->placements) {
        _rvPlacements[config.placementType] = {config};
    }
}

void RVHybridController::ShowRV(const std::string& placementType, Action onAdRewarded, Action onAdClosed,
                                Action onAdFailedToDisplay) {
    const AdType type = GetNextADType(placementType);
    // This failure leaves the recorded placement and callbacks of an earlier call untouched.
    if (!IsLoaded(type)) return onAdFailedToDisplay();

    // All of this is recorded before the ad is requested, so an event raised during the request
    // already finds its placement and callbacks.
    _currentPlacementType = placementType;
    _showing = type;
    _onAdRewarded = std::move(onAdRewarded);
    _onAdClosed = std::move(onAdClosed);
    _onAdFailedToDisplay = std::move(onAdFailedToDisplay);
    if (type == AdType::Inter) {
        Facade().ShowInterstitial(Facade().InterstitialAdUnitId(), placementType, false);
    } else {
        Facade().ShowRewardedVideo(placementType);
    }
}

bool RVHybridController::IsLoaded(AdType type) {
    // An interstitial is also held back while another ad is on screen.
    if (type == AdType::Inter) return !Facade().IsAdShown && Facade().IsInterstitialLoaded();
    return Facade().IsRewardedVideoLoaded();
}

bool RVHybridController::IsAdLoaded(const std::string& placementType) const {
    return IsLoaded(GetNextADType(placementType));
}

bool RVHybridController::IsAdUnlocked(const std::string& placementType) const {
    const auto found = _rvPlacements.find(placementType);
    if (found == _rvPlacements.end()) return true;
    const RVPlacementConfig& config = found->second.config;
    // The unlock level itself is enough: with `unlockLevel` 5, a player at level 5 passes. A limit
    // of 0 locks a configured placement at any level.
    return Player().GetUserLevel() >= config.unlockLevel && config.dailyLocalLimit > 0;
}

// With a limit of 2 on a video placement, watch counts 0 and 1 give a video, and from 2 on an
// interstitial. A limit of 0 or less never switches the kind. `IsAdLoaded` asks here too, so past
// the limit the error line is logged on each such check as well as on each show.
AdType RVHybridController::GetNextADType(const std::string& placementType) const {
    const auto found = _rvPlacements.find(placementType);
    if (found == _rvPlacements.end()) return AdType::RV;
    const auto& [config, watchCount] = found->second;
    const bool isInter = config.AdType == AdType::Inter;
    if (config.dailyLocalLimit <= 0 || watchCount < config.dailyLocalLimit) return isInter ? AdType::Inter : AdType::RV;

    Log::Error("Placement {} with adType {} and watchCount ({}) exceeded daily local limit of {}.", placementType,
               isInter ? "Inter" : "RV", watchCount, config.dailyLocalLimit);
    return isInter ? AdType::RV : AdType::Inter;
}

void RVHybridController::ClearCallbacks() {
    _onAdRewarded = {};
    _onAdClosed = {};
    _onAdFailedToDisplay = {};
}

void RVHybridController::OnRewarded() {
    _onAdRewarded();
}

void RVHybridController::OnClosed() {
    Finish(_onAdClosed);
}

void RVHybridController::OnFailed() {
    Finish(_onAdFailedToDisplay);
}

// Unconfigured placements have no count, in keeping with `GetNextADType`, which serves them videos
// without limit.
void RVHybridController::CountWatch() {
    const auto found = _rvPlacements.find(_currentPlacementType);
    if (found != _rvPlacements.end()) ++found->second.watchCount;
}

// The callback comes last, since it may ask for the next ad.
void RVHybridController::Finish(Action callback) {
    _showing.reset();
    ClearCallbacks();
    callback();
}

}  // namespace tandix
