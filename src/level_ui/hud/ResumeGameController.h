#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class LevelScene;

/// The screen effects around the level's clock: the get-ready countdown, the flash with which play resumes, and the
/// pulse of the last seconds.
class ResumeGameController : public Widget {
public:
    static constexpr int ResumeGameDurationInSeconds = 2;

    explicit ResumeGameController(LevelScene& scene);

    /// Holds the clock while "Ready..." shows.
    void ResumeGameGetReady();
    void PlayResumeGameEffects();
    void PlayResumeGameFlashEffect();

    void ShowTimeLowPulse();
    /// Also calls off a pulse that is about to show.
    void HideTimeLowPulse();
    void SetTimeFrozen(bool frozen);
    bool IsTimeLowPulseShown() const { return pulseScrim->IsVisible(); }
    bool IsTimeLowPulsePlaying() const { return pulseScrimTweener.IsPlaying(); }

private:
    void BuildLayout() override;
    void OnDestroy() override;
    Task ResumeGame();
    Task ResumeGameText();

    void StartPulse();
    void OnTimeLowPulseLoop();

    Handle<Widget> pulseScrim;
    Tween pulseScrimTweener;
    Handle<Widget> flashScrim;
    Handle<LabelWidget> getReadyText;  // also the object that is shown and hidden
    Handle<LevelScene> gamePlaySceneController;
    bool vibratedLastLoop = false;
    TaskHandle ResumeGameCoroutine, ResumeGameTextCoroutine, ShowTimePulseAfterDelayCoroutine;
};

}  // namespace tandix
