/*
 * Runs one video request at a time and turns the ad's events into a single final outcome. The ad
 * comes either through the placement rules or straight from the facade, and both routes report to
 * the same handlers. `TakeRequest` ends the watch before the outcome is called.
 */
#include "ads/rewarded/VideoWatcher.h"

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "ads/rewarded/RVHybridController.h"

namespace tandix {
namespace {

AdvertisementController& Facade() {
    return *Controllers().AdvertisementController();
}

}  // namespace

bool VideoWatcher::IsLoaded() {
    return Facade().IsRewardedVideoLoaded();
}

bool VideoWatcher::IsLoadedFor(const std::string& placement, bool followsPlacementRules) {
    return followsPlacementRules ? Controllers().RvHybridController->IsAdLoaded(placement) : IsLoaded();
}

void VideoWatcher::Watch(Request request) {
    if (IsWatching()) return;
    _request = std::move(request);
    _wasRewarded = false;
    if (!IsLoadedFor(_request->Placement, _request->FollowsPlacementRules)) return OnFailed();

    if (_request->FollowsPlacementRules) {
        Controllers().RvHybridController->ShowRV(_request->Placement, {this, &VideoWatcher::OnRewarded},
                                                 {this, &VideoWatcher::OnClosed}, {this, &VideoWatcher::OnFailed});
        return;
    }
    Facade().OnRewardedAdRewarded.Add(this, &VideoWatcher::OnRewarded);
    Facade().OnRewardedAdClosed.Add(this, &VideoWatcher::OnClosed);
    Facade().OnRewardedAdFailedToDisplay.Add(this, &VideoWatcher::OnFailed);
    Facade().ShowRewardedVideo(_request->Placement, _request->AdditionalData);
}

void VideoWatcher::OnRewarded() {
    // Passes on the first report only. The final outcome still waits for the close.
    if (!std::exchange(_wasRewarded, true)) _request->OnRewarded();
}

void VideoWatcher::OnClosed() {
    const Request request = TakeRequest();
    // With `CountsAfterSeconds` at 20, an unrewarded video closed after 25 seconds is earned, and
    // one closed after 10 is missed.
    const bool wasOpenLongEnough =
        request.CountsAfterSeconds && ads::HasElapsed(*request.CountsAfterSeconds, Facade().LastRewardedOpenTime);
    (_wasRewarded || wasOpenLongEnough ? request.OnEarned : request.OnMissed)();
}

void VideoWatcher::OnFailed() {
    // Without a handler of its own, a failure counts as a missed video.
    const Request request = TakeRequest();
    (request.OnFailed ? request.OnFailed : request.OnMissed)();
}

// Needs a pending request. Emptying it and dropping the subscriptions first keeps later ads from
// reaching this watch.
VideoWatcher::Request VideoWatcher::TakeRequest() {
    Facade().OnRewardedAdRewarded.RemoveAll(this);
    Facade().OnRewardedAdClosed.RemoveAll(this);
    Facade().OnRewardedAdFailedToDisplay.RemoveAll(this);
    return *std::exchange(_request, std::nullopt);
}

}  // namespace tandix
