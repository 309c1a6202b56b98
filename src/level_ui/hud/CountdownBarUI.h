#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class LevelScene;
class PictureWidget;

/// Shows the level's clock, its hurry-up look and the seconds of a running freeze.
class CountdownBarUI : public Widget {
public:
    explicit CountdownBarUI(LevelScene& scene) : _scene(scene) {}

    void SetCountdownStatus(bool status) { SetVisible(status); }
    void PrepareCountdown();
    void HideCountdown() { SetVisible(false); }
    /// Follows the clock, once a second, until it reads 0.
    void StartCountdown();
    void StopCountdown();
    void UpdateCountdownSecondsText(int countdownSeconds);
    /// Gives the text its own colour again, after the extra-time booster has tinted it.
    void RestoreCountdownColor();
    void SetCountdownFreezeBackgroundStatus(bool status, int seconds);
    void StartFreezeCountdownTimer();
    void StopFreezeCountdownTimer();

    bool IsHurryUpTimerPhaseStarted() const { return _hurryUpPulse.IsActive(); }
    /// In canvas space.
    Vec2 GetFreezeIconPosition();
    Widget& GetCountdownIcon();
    LabelWidget& GetCountdownText() { return *_countdownText; }

private:
    static constexpr float FreezePanelGap = 12;

    void BuildLayout() override;
    Task Countdown();
    Task FreezeCountdown();
    void StartHurryUpTimerPhase();
    void StopHurryUpTimerPhase();
    void ShowFreezeSeconds(int seconds);

    LevelScene& _scene;
    Handle<LabelWidget> _countdownText, _freezeTimer;
    Handle<PictureWidget> _countdownImage;
    Handle<Widget> _freezeBackground;
    TaskHandle _countdownCoroutine, _freezeCountdownCoroutine;
    Tween _hurryUpPulse;
    Vec3 _initialCountdownImageScale{1};  // put back when the pulse stops
};

}  // namespace tandix
