#pragma once

#include <vector>

#include "events/pinata/PinataViewConfigs.h"
#include "platform/runtime/Callback.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ParticlesWidget;
class ProgressBarWidget;

/// The bar that breaks a pinata: quick taps fill it, slow ones let it drain, and at nine tenths it is full. A hand
/// shows how to tap while it is empty.
class PinataBreakProgressBar : public Widget {
public:
    /// One tap; the first starts the filling, which ends with `onFinished` once the bar is full.
    void StartFillingBar(Action onFinished, IPinataBreakAnimation* breakAnimation);
    /// Shown or hidden, emptied either way.
    void SetBarState(bool shown, bool playAnim);
    void StartTutorial();
    void CheckTutorialState();

    float Fill() const { return _currentFill; }
    bool IsFull() const { return _isFull; }
    bool IsTutorial() const { return _isTutorial; }
    bool IsFilling() const { return _progress.IsRunning(); }
    /// The sparks at the fill's edge, where they stand in the bar's middle row.
    const ParticlesWidget& Emitter() const { return *_emitter; }
    bool IsEmitterPlaying() const { return _emitterPlaying; }
    PinataBreakProgressConfig config;

private:
    void BuildLayout() override;
    void OnDisable() override;
    Task Progress(Action onFinished);
    void Finish(const Action& onFinished);
    void ShowFill(float fill);
    void PlayEmitter();
    void HideEmitter();
    void StopEmitter();

    Handle<Widget> _tutorialContainer, _barContainer, _text, _handUp, _handDown;
    Handle<ProgressBarWidget> _fill;
    Handle<ParticlesWidget> _emitter;
    bool _isFull = false;
    bool _isTutorial = false;
    float _currentFill = 0;
    float _lastTapTime = -1;       // game seconds
    std::vector<float> _tapTimes;  // game seconds
    float _lastSpark = 0;
    bool _emitterPlaying = false;
    TaskHandle _progress, _tutorialHand;
    IPinataBreakAnimation* _breakAnimation = nullptr;
};

}  // namespace tandix
