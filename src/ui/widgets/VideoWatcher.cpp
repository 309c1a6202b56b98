/*
 * Follows a rewarded video by subscribing to the shared ad controller's events for as long as one
 * request lasts. Watch stores the request and subscribes before it shows the video, and OnClosed
 * or OnFailed ends it through TakeRequest. The request is gone before its last callback runs, so
 * that callback may call Watch again.
 */
#include "ui/widgets/VideoWatcher.h"

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"

namespace tandix {
namespace {

AdvertisementController& Facade() {
    return *Controllers().AdvertisementController;
}

}  // namespace

bool VideoWatcher::IsLoaded() {
    return Facade().IsRewardedVideoLoaded();
}

void VideoWatcher::Watch(Request request) {
    if (IsWatching()) return;
    _request = std::move(request);
    _wasRewarded = false;
    if (!IsLoaded()) return OnFailed();

    Facade().OnRewardedAdRewarded.Add(this, &VideoWatcher::OnRewarded);
    Facade().OnRewardedAdClosed.Add(this, &VideoWatcher::OnClosed);
    Facade().OnRewardedAdFailedToDisplay.Add(this, &VideoWatcher::OnFailed);
    Facade().ShowRewardedVideo(_request->Placement, _request->AdditionalData);
}

void VideoWatcher::WhenLoaded(Action onLoaded) {
    StopWaiting();
    _adCheck = Run(PollUntilLoaded(std::move(onLoaded)));
}

Task VideoWatcher::PollUntilLoaded(Action onLoaded) {
    // The wait precedes the first test, so even a video that is already loaded is reported a
    // second later.
    do {
        co_await RealSeconds(1);
    } while (!IsLoaded());
    onLoaded();
}

void VideoWatcher::OnRewarded() {
    if (!std::exchange(_wasRewarded, true)) _request->OnRewarded();
}

void VideoWatcher::OnClosed() {
    const Request request = TakeRequest();
    // With 20, a video closed without its reward event still earns after 20 seconds; with no
    // value, the event alone decides.
    const bool wasOpenLongEnough =
        request.CountsAfterSeconds && ads::HasElapsed(*request.CountsAfterSeconds, Facade().LastRewardedOpenTime);
    (_wasRewarded || wasOpenLongEnough ? request.OnEarned : request.OnMissed)();
}

void VideoWatcher::OnFailed() {
    const Request request = TakeRequest();
    (request.OnFailed ? request.OnFailed : request.OnMissed)();
}

VideoWatcher::Request VideoWatcher::TakeRequest() {
    Facade().OnRewardedAdRewarded.RemoveAll(this);
    Facade().OnRewardedAdClosed.RemoveAll(this);
    Facade().OnRewardedAdFailedToDisplay.RemoveAll(this);
    return *std::exchange(_request, std::nullopt);
}

}  // namespace tandix
