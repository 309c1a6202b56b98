#pragma once

#include <string>

#include "core/events/EventSystemController.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/ButtonWidget.h"

namespace tandix {

class BadgeWidget;

/// The button for watching a video to earn a reward. It shows a spinner until an ad is loaded, lets a skip-it pay
/// instead when its owner allows, and calls back once the reward is earned.
///
///     View<RVButton>("Free").Named("watch").Bind(_video)
///     _video->Setup("StoreFreeGold", "", false, true, {this, &Store::OnFreeGoldAdWatched});
class RVButton : public ButtonWidget {
public:
    explicit RVButton(std::string caption = "Free", const Swatch& swatch = Theme::Secondary);

    /// An empty `text` keeps the caption. `showSkipItsPopup` offers the choice between a skip-it and the video.
    void Setup(std::string placementType, const std::string& text, bool useSkipIts, bool showSkipItsPopup,
               Action onRVWatched, Action onButtonClicked = {});
    void SetUnlocked(bool unlocked);
    /// Holds only while the player has skip-its.
    void SetUseSkipIts(bool useSkipIts);
    /// Brings the look in line with the availability of an ad.
    void ArrangeAppropriateUI();
    /// Asks once a real second. Does nothing while it is asking already.
    void StartAdCheckCoroutine(Action onRewardedLoaded);
    void StopAdCheckCoroutine() { _adCheckCoroutine.Stop(); }
    void OnRewardedButtonClicked();

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    Task WaitForAd(Action onRewardedLoaded);
    bool IsAdLoaded() const;
    void ShowReady(bool ready);
    void ShowVideo();
    void GrantReward();

    std::string _initialCaption;
    std::string _placementType;
    Action _onRVWatched;
    Action _onButtonClicked;
    Handle<BadgeWidget> _skipItsCount;
    TaskHandle _adCheckCoroutine;
    Guid _skipItsUpdatedEventGuid;
    bool _useSkipIts = false;
    bool _showSkipItsPopup = false;
    bool _unlocked = false;
    bool _setupComplete = false;
    bool _handlingClick = false;  // from the start of an ad until its outcome
};

}  // namespace tandix
