/*
 * Answers presses on a node's widget, either by tweening its scale or by playing states of its
 * animator.
 */
#include "ui/feedback/PressFeedback.h"

#include "platform/tween/Animator.h"
#include "platform/ui/Widget.h"

namespace tandix {

void TouchImpact::OnCreate() {
    _restScale = GetNode().LocalScale();
    GetNode().Find<Widget>()->SetOnPress({this, &TouchImpact::OnPress});
}

void TouchImpact::OnPress(bool down) {
    // Both targets derive from the scale stored at creation, so quick taps that cut a tween short
    // do not add up.
    _tween.Kill();
    _tween = TweenScale(down ? _restScale - downScaleOffset : _restScale, duration).Unscaled();
}

void ButtonPressed::OnCreate() {
    GetNode().Find<Widget>()->SetOnPress({this, [this](bool down) { Play(down ? "Pressed" : "Default"); }});
}

void ButtonPressed::Play(const char* state) {
    Animator* animator = GetNode().Find<Animator>();
    if (animator && animator->IsActiveAndEnabled()) animator->Play(state);
}

}  // namespace tandix
