#pragma once

#include <optional>
#include <string>

#include "ads/rewarded/VideoWatcher.h"
#include "core/events/EventSystemController.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/ButtonWidget.h"

namespace tandix {

class BadgeWidget;

/// The one button for watching a video to earn a reward. It waits with a spinner until an ad is loaded, lets a
/// skip-it pay instead when its owner allows, and calls back once the reward is due.
///
///     View<RVButton>("Free").Named("watch").Bind(_video)
///     _video->Setup({.Placement = "StoreFreeGold", .ShowSkipItsPopup = true,
///                    .OnRVWatched = {this, &Store::OnFreeGoldAdWatched}});
class RVButton : public ButtonWidget {
public:
    struct Options {
        /// The rewarded placement.
        std::string Placement;
        /// Replaces the caption unless empty.
        std::string Text;
        /// Through the placement's rules in "rv_configs", which may serve an interstitial in its place; otherwise
        /// straight from the ads facade.
        bool FollowsPlacementRules = true;
        /// The reward is due once the video has closed, rather than when the ad reports it.
        bool PaysOnClose = false;
        /// A video that closes without its reward still counts when it was open this long. Pays on close.
        std::optional<int> CountsAfterSeconds;
        /// The spinner shows from the start until an ad is loaded; otherwise only after a tap finds none.
        bool WaitsFromStart = true;
        /// While it waits for an ad it keeps its face, with the video icon dimmed and a spinner beside the caption,
        /// rather than a spinner alone.
        bool DimsIconWhileWaiting = false;
        /// Pays with a skip-it while the player has one. `SetUseSkipIts` changes it.
        bool UseSkipIts = false;
        /// A skip-it pays only while an ad could be shown as well.
        bool SkipItNeedsAd = false;
        /// Offers the choice between a skip-it and the video in a popup.
        bool ShowSkipItsPopup = false;
        /// The source under which a skip-it is spent; empty gives the placement followed by "_rv_button".
        std::string SkipItSource;

        /// The reward is due: the video reported it (or closed, see above), or a skip-it was spent.
        Action OnRVWatched;
        /// A video that pays on close has reported its reward and is still on screen; `OnRVWatched` follows when it
        /// closes. For owners whose goods must not wait for the close, which a game killed meanwhile never sees.
        Action OnRewardReported;
        /// The video closed, and no reward is due.
        Action OnMissed;
        /// No ad could be shown.
        Action OnFailed;
        /// Every accepted tap, before anything else happens.
        Action OnButtonClicked;
    };

    explicit RVButton(std::string caption = "Free", const Swatch& swatch = Theme::Secondary);
    /// Shows `face` in place of the video icon and the caption.
    RVButton(const Swatch& swatch, UiList face);

    void Setup(Options options);
    /// The plain form: the placement's rules, the reward when the ad reports it, the spinner from the start.
    void Setup(std::string placementType, std::string text, bool useSkipIts, bool showSkipItsPopup, Action onRVWatched,
               Action onButtonClicked);
    /// Owners pass `RVHybridController::IsAdUnlocked` of the placement, or false.
    void SetUnlocked(bool unlocked);
    /// Holds only while the player has skip-its.
    void SetUseSkipIts(bool useSkipIts);
    /// Brings the look in line with the availability of an ad.
    void ArrangeAppropriateUI();
    /// Whether a tap would pay now, with a skip-it or an ad.
    bool CanPay() const;
    bool IsWatching() const { return _video.IsWatching(); }
    void OnRewardedButtonClicked();

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Asks once a real second. Does nothing while it is asking already.
    void StartAdCheck();
    Task WaitForAd();
    bool IsAdLoaded() const;
    bool CanPayWithSkipIt() const;
    void ShowReady(bool ready);
    void ShowVideo();
    void GrantReward();
    void EndVideo(Action outcome);

    std::string _initialCaption;
    UiList _face;  // until it is built
    bool _hasOwnFace = false;
    Options _options;
    Handle<BadgeWidget> _skipItsCount;
    Handle<Widget> _waitingIndicator;
    TaskHandle _adCheck;
    Guid _skipItsUpdatedEventGuid;
    VideoWatcher _video;
    bool _unlocked = false;
    bool _setupComplete = false;
    bool _handlingClick = false;  // from the start of an ad or the skip-it popup until its outcome
};

}  // namespace tandix
