#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class EyeBreakView;
class LevelScene;

/// The ad break in the middle of a level: a countdown, the break popup, an interstitial and the time-out report.
/// High-value players get the break only if they ask for it. It makes its own canvas under its node.
class EyeBreakController : public Component {
public:
    static constexpr float CountdownDurationInSeconds = 10;
    static constexpr int NumberOfTimesToShowTutorial = 3;
    static constexpr int MinItemsRemainingToRunEyeBreak = 18;

    explicit EyeBreakController(LevelScene& scene) : _scene(scene) {}

    /// The opt-in button is on offer.
    bool IsEyeBreakOptInAvailable = false;

    /// Ignored while a countdown runs.
    void StartEyeBreakCountdown(bool isFirstBreakOfTheDay);
    /// Ends a running countdown and schedules the next break.
    void StopCountDownCoroutine();
    void OnGamePause(bool isPaused);
    bool IsHighValueUser() const;
    LevelScene& GetScene() const { return _scene; }

    // Seconds of the level clock
    int GetTimeUntilNextEyeBreak(bool first) const;
    int GetMinTimeRemainingToRunEyeBreak(bool first) const;
    int GetMinPairsRemainingToRunEyeBreak() const { return MinItemsRemainingToRunEyeBreak; }

    void OnAdBreakTutorialButtonClicked();
    void OnEyeBreakButtonClicked();
    void ShowEyeBreak(Action onClose = {});
    /// For the break popup. The time-out report follows whether or not an ad opens; `onComplete` runs as it closes.
    void ShowMidLevelInterstitial(Action onComplete, Action onOpenedOrFailed);
    /// The time-out report, without an ad.
    void BlockMidLevelInterstitial();

private:
    void OnCreate() override;
    Task Countdown();
    void ShowCountdown();
    void EndCountdown();
    void OnInterstitialFailed();
    void EndBreak();
    void ShowTimeoutReport(bool interstitialBlocked, Action onClose);

    LevelScene& _scene;
    Handle<EyeBreakView> _view;
    TaskHandle _countdown;
    bool _isAwaitingAd = false;
    TaskHandle _fallback;  // gives up on the ad
    Action _onBreakComplete;
    Action _onAdOpenedOrFailed;
};

}  // namespace tandix
