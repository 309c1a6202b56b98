#pragma once

#include <optional>
#include <string>

#include "analytics/publisher/AnalyticsData.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Follows one rewarded video at a time for the screen that holds it as a member, and falls silent with that screen.
///
///     _video.Watch({.Placement = "LifePopup", .CountsAfterSeconds = 20,
///                   .OnEarned = {this, &LifePopup::GrantLife}, .OnMissed = {this, &LifePopup::Refresh}});
class VideoWatcher : public Object {
public:
    /// Every request ends in exactly one of `OnEarned`, `OnMissed` and `OnFailed`.
    struct Request {
        std::string Placement;
        /// A video that closes without its reward event still counts when it was open this long.
        std::optional<int> CountsAfterSeconds;
        /// The video has closed, and the reward is due.
        Action OnEarned;
        /// It has closed, and no reward is due.
        Action OnMissed;
        /// It was not loaded or did not show. When empty, `OnMissed` is called.
        Action OnFailed;
        /// The reward event itself, while the video is still on screen.
        Action OnRewarded;
        AnalyticsData AdditionalData;
    };

    static bool IsLoaded();

    /// Ignored while a video is being watched.
    void Watch(Request request);
    bool IsWatching() const { return _request.has_value(); }

    /// Asks once a real second until a video is loaded. Replaces an earlier wait.
    void WhenLoaded(Action onLoaded);
    void StopWaiting() { _adCheck.Stop(); }

private:
    Task PollUntilLoaded(Action onLoaded);
    void OnRewarded();
    void OnClosed();
    void OnFailed();
    Request TakeRequest();

    std::optional<Request> _request;
    bool _wasRewarded = false;
    TaskHandle _adCheck;
};

}  // namespace tandix
