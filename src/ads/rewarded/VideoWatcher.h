#pragma once

#include <optional>
#include <string>

#include "analytics/publisher/AnalyticsData.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Follows one rewarded video at a time for its holder, and falls silent with it. Screens offer videos through
/// `RVButton`, which holds one; what is not a button (the flying chest) may hold one itself.
///
///     _video.Watch({.Placement = "FlyingReward", .CountsAfterSeconds = 20,
///                   .OnEarned = {this, &FlyingChest::Open}, .OnMissed = {this, &FlyingChest::Hide}});
class VideoWatcher : public Object {
public:
    /// Every request ends in exactly one of `OnEarned`, `OnMissed` and `OnFailed`.
    struct Request {
        std::string Placement;
        /// Through the placement's rules in "rv_configs" (`RVHybridController`), which may serve an interstitial in
        /// its place; otherwise straight from the ads facade.
        bool FollowsPlacementRules = false;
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

    /// Whether the facade has a video.
    static bool IsLoaded();
    /// Whether an ad can be shown for that request.
    static bool IsLoadedFor(const std::string& placement, bool followsPlacementRules);

    /// Ignored while a video is being watched.
    void Watch(Request request);
    bool IsWatching() const { return _request.has_value(); }

private:
    void OnRewarded();
    void OnClosed();
    void OnFailed();
    Request TakeRequest();

    std::optional<Request> _request;
    bool _wasRewarded = false;
};

}  // namespace tandix
