/*
 * Turns taps into a fill level that rises while they come quickly and drains otherwise, then
 * reports the win and starts the break animation. StartFillingBar records each tap and starts the
 * Progress task if none is running; once a frame that task weighs the recorded times and moves the
 * fill and the sparks. The tap times and the fill are shared with SetBarState, which empties both.
 * OnDisable stops the tasks and tweens, since they work on this widget.
 */
#include "events/pinata/PinataBreakProgressBar.h"

#include <algorithm>

#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {
namespace {

constexpr float BarWidth = 760;
constexpr float SparkInterval = 0.08f;  // game seconds between the emitter's bursts while it plays

}  // namespace

void PinataBreakProgressBar::BuildLayout() {
    SetSize({BarWidth + 80, 230});
    Add(Stack({Label("Tap fast to break it!", Theme::Heading).Pin(Anchor::Top, 0, 0).Bind(_text),
               Stack({ProgressBar(0, Theme::Pink).Size(BarWidth, 70).Bind(_fill),
                      Picture("🍬").Size(110).Pin(Anchor::Left, -40, 0),
                      Particles().Size(10, 10).NoInput().Bind(_emitter)})
                   .Size(BarWidth, 90)
                   .Pin(Anchor::Bottom, 0, 10)})
            .Fill()
            .Bind(_barContainer));
    Add(Stack({Picture("👆").Size(150).Pin(Anchor::Center, 0, 40).Bind(_handUp),
               Stack({Picture("✨").Size(110).Pin(Anchor::Center, 0, 80),
                      Picture("👆").Size(135).Pin(Anchor::Center, 0, 0)})
                   .Size(150, 200)
                   .Bind(_handDown)})
            .Size(200, 220)
            .Pin(Anchor::Center, 60, 560)
            .NoInput()
            .Bind(_tutorialContainer));
    _tutorialContainer->SetVisible(false);
}

// Only the callback of the tap that starts the run is kept; those of later taps are dropped while
// it runs. The animation pointer is borrowed and replaced on each tap, so it must stay valid until
// the bar fills; null is allowed.
void PinataBreakProgressBar::StartFillingBar(Action onFinished, IPinataBreakAnimation* breakAnimation) {
    const float now = static_cast<float>(Time::Now());
    _tapTimes.push_back(now);
    _lastTapTime = now;
    _breakAnimation = breakAnimation;
    if (!_progress.IsRunning()) _progress = Run(Progress(std::move(onFinished)));
}

// Shows and hides by scale alone, 1 or 0. Running tweens are killed first, or an older one could
// pull the scale away from the new target.
void PinataBreakProgressBar::SetBarState(bool shown, bool playAnim) {
    _barContainer->KillTweens();
    _text->KillTweens();
    const float target = shown ? 1 : 0;
    if (playAnim) {
        const tandix::Ease ease = shown ? Ease::OutBack : Ease::InBack;
        // The text moves from 0.2 to 0.5 seconds and the bar from 0.3 to 0.6, whatever the game's
        // time scale.
        _barContainer->GetNode().TweenScale(target, 0.3f).Delay(0.3f).Ease(ease).Unscaled();
        _text->GetNode().TweenScale(target, 0.3f).Delay(0.2f).Ease(ease).Unscaled();
    } else {
        _barContainer->SetScale(target);
        _text->SetScale(target);
    }
    _isFull = false;
    _isTutorial = false;
    ShowFill(0);
    _tapTimes.clear();
    StopEmitter();
}

void PinataBreakProgressBar::StartTutorial() {
    if (_isTutorial) return;
    _isTutorial = true;
    _tutorialContainer->SetVisible(true);
    _handUp->SetVisible(false);
    _handDown->SetVisible(false);
    _tutorialHand.Stop();
    // The widget comes in as a parameter, not a capture: the coroutine frame keeps its parameters,
    // while the lambda object is gone after this statement. The loop has no exit, so the task
    // lasts until _tutorialHand is stopped.
    _tutorialHand = Run([](PinataBreakProgressBar* self) -> Task {
        co_await Seconds(self->config.PreTutorialDelay);
        while (true) {
            self->_handUp->SetVisible(true);
            self->_handDown->SetVisible(false);
            co_await Seconds(self->config.TutorialHandUpDelay);
            self->_handUp->SetVisible(false);
            self->_handDown->SetVisible(true);
            co_await Seconds(self->config.TutorialHandDownDelay);
        }
    }(this));
}

void PinataBreakProgressBar::CheckTutorialState() {
    if (!_isTutorial) return;
    _tutorialHand.Stop();
    _handUp->SetVisible(false);
    _handDown->SetVisible(true);
    _isTutorial = false;
    _tutorialContainer->SetVisible(false);
}

// Once a frame: taps in the last second count, and the bar grows only while they come quickly enough.
Task PinataBreakProgressBar::Progress(Action onFinished) {
    while (!_isFull) {
        if (_isTutorial) CheckTutorialState();
        const float now = static_cast<float>(Time::Now());
        std::erase_if(_tapTimes, [now](float t) { return now - t > 1; });
        const bool tapping = now - _lastTapTime < 0.2f;
        float fill = _currentFill;
        // Both tests must hold: with a TapThreshold of 4, four taps in the last second still drain
        // the bar once the newest is 0.2 seconds old.
        if (tapping && config.TapThreshold <= static_cast<float>(_tapTimes.size())) {
            PlayEmitter();
            fill += config.FillSpeed * Time::Delta();
        } else {
            fill -= config.DecaySpeed * Time::Delta();
            HideEmitter();
        }
        // The clamp makes a drained bar exactly 0, which the equality test below relies on.
        ShowFill(std::clamp(fill, 0.0f, 1.0f));
        if (tapping && _currentFill > 0.1f) CheckTutorialState();
        if (_currentFill >= 0.9f) {
            // Finish scales the bar to 0 and empties it before it runs the callback; the break
            // animation starts after the callback returns.
            Finish(onFinished);
            HideEmitter();
            if (_breakAnimation) _breakAnimation->PlayBreakAnimation();
            co_return;
        }
        if (_currentFill >= 0.01f) {
            // Measured from the bar's middle: a fill of 0.25 gives -380 + 190 = -190.
            _emitter->SetOffset({-BarWidth / 2 + std::clamp(_currentFill, 0.0f, 1.0f) * BarWidth, 0});
        } else if (_currentFill == 0) {
            StartTutorial();
        }
        if (_emitterPlaying && now - _lastSpark > SparkInterval) {
            _lastSpark = now;
            _emitter->Burst(Vec2(0), 5, 90);
        }
        co_await Frames(1);
    }
}

void PinataBreakProgressBar::Finish(const Action& onFinished) {
    StopEmitter();
    _fill->SetValue(1);
    _isFull = true;
    _handUp->SetVisible(false);
    _handDown->SetVisible(false);
    SetBarState(false, false);
    onFinished();
}

// The sparks at the fill's edge: shown and sparking while the bar grows, hidden while it drains.
void PinataBreakProgressBar::PlayEmitter() {
    _emitter->SetVisible(true);
    _emitterPlaying = true;
}

void PinataBreakProgressBar::HideEmitter() {
    _emitter->SetVisible(false);
    _emitterPlaying = false;
}

void PinataBreakProgressBar::StopEmitter() {
    _emitter->Stop();
    _emitterPlaying = false;
}

void PinataBreakProgressBar::ShowFill(float fill) {
    _currentFill = fill;
    _fill->SetValue(fill);
}

void PinataBreakProgressBar::OnDisable() {
    _progress.Stop();
    _tutorialHand.Stop();
    _barContainer->KillTweens();
    _text->KillTweens();
}

}  // namespace tandix
