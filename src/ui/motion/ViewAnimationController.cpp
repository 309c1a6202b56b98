/*
 * Moves a panel in and out with tweens on its container, some of them paired with a fade of the
 * overlay or of a group. Each public move takes a fresh sequence from Replace; the moves in share
 * one sequence and the moves out another. The scale and alpha read in the constructor are where
 * MoveIn ends and MoveOut begins.
 */
#include "ui/motion/ViewAnimationController.h"

#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

constexpr float OverlayStartAlpha = 0.5f;
constexpr float OverlayFadeOutDelay = 0.1f;

// The offset one full screen width to the side: on a width of 1080, -1080 for the left and 1080
// for the right.
float BesideScreen(bool left) {
    return left ? -Canvas::ScreenSize().x : Canvas::ScreenSize().x;
}

}  // namespace

ViewAnimationController::ViewAnimationController(Widget& container, Widget& overlay)
    : _container(container),
      _overlay(overlay),
      _localScale(container.GetNode().LocalScale()),
      _overLayAlpha(overlay.Alpha()) {}

Sequence ViewAnimationController::Replace(Sequence& running) {
    // The old sequence must go first, or both would pull at the same panel.
    running.Kill();
    return running = NewSequence();
}

Tween ViewAnimationController::Slide(Vec2 to, float duration, Ease ease) {
    return _container->TweenLocalMove({to, 0}, duration).Ease(ease);
}

void ViewAnimationController::MoveIn(float startScale, float scaleDuration, float fadeDuration, float delay,
                                     Ease ease) {
    const Sequence sequence = Replace(_moveInSequence);
    _overlay->SetAlpha(OverlayStartAlpha);
    _container->SetScale(startScale);
    sequence.Insert(delay, _container->TweenScale(_localScale, scaleDuration).Ease(ease));
    sequence.Insert(delay, _overlay->TweenAlpha(_overLayAlpha, fadeDuration).Ease(Ease::Linear));
}

void ViewAnimationController::MoveOut(Action callback, float endScale, float fadeValue, float fadeDuration,
                                      float scaleDuration, Ease ease) {
    const Sequence sequence = Replace(_moveOutSequence);
    _overlay->SetAlpha(_overLayAlpha);
    _container->GetNode().SetLocalScale(_localScale);
    sequence.Insert(0, _container->TweenScale(endScale, scaleDuration).Ease(ease));
    // The overlay starts to fade 0.1 after the panel starts to scale, and the callback waits for
    // both: with two durations of 0.3 it runs at 0.4.
    sequence.Insert(OverlayFadeOutDelay, _overlay->TweenAlpha(fadeValue, fadeDuration).Ease(Ease::Linear));
    sequence.OnComplete(std::move(callback));
}

void ViewAnimationController::MoveInAndFade(Widget& group, float startScale, float duration, Ease ease, float delay) {
    const Sequence sequence = Replace(_moveInSequence);
    group.SetAlpha(0);
    _container->SetScale(startScale);
    sequence.Insert(delay, _container->TweenScale(_localScale, duration).Ease(ease));
    // The group is opaque halfway through the scaling: with a duration of 0.4, 0.2 after the
    // delay.
    sequence.Insert(delay, group.TweenAlpha(1, duration / 2));
}

void ViewAnimationController::SlideIn(Vec2 startPosition, float duration, Ease ease, float delay, bool fromLeft) {
    _container->SetOffset({BesideScreen(fromLeft), startPosition.y});
    Replace(_moveInSequence).Insert(delay, Slide(startPosition, duration, ease));
}

void ViewAnimationController::SlideOut(Action callback, float duration, Ease ease, float delay, bool fromLeft) {
    const Vec2 to{BesideScreen(fromLeft), _container->GetOffset().y};
    Replace(_moveOutSequence).Insert(delay, Slide(to, duration, ease)).OnComplete(std::move(callback));
}

void ViewAnimationController::SlideUp(Vec2 startPosition, float duration, Ease ease, float delay) {
    // Only y is off target at the start, so the panel travels straight along that axis.
    _container->SetOffset({startPosition.x, -Canvas::ScreenSize().y});
    Replace(_moveInSequence).Insert(delay, Slide(startPosition, duration, ease));
}

void ViewAnimationController::SlideDown(Action callback, float duration, Ease ease, float delay) {
    const Vec2 to{_container->GetOffset().x, -Canvas::ScreenSize().y};
    Replace(_moveOutSequence).Insert(delay, Slide(to, duration, ease)).OnComplete(std::move(callback));
}

}  // namespace tandix
