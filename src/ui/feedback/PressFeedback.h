#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tween.h"

// Components that answer a finger on their node's widget, for what is not a button of the kit. Each takes over that
// widget's press handler.

namespace tandix {

/// Shrinks the node a little while it is pressed.
class TouchImpact : public Component {
public:
    float downScaleOffset = 0.1f;
    float duration = 0.1f;

private:
    void OnCreate() override;
    void OnPress(bool down);

    Vec3 _restScale{1};
    Tween _tween;
};

/// Plays the states "Pressed", "Default", "Idle" and "CTA" of its node's animator.
class ButtonPressed : public Component {
public:
    void PlayIdleAnimation() { Play("Idle"); }
    void PlayCTAAnimation() { Play("CTA"); }
    void SetButtonDefaultState(bool active) { _inactiveByDefault = !active; }
    bool IsInactiveByDefault() const { return _inactiveByDefault; }

private:
    void OnCreate() override;
    void OnEnable() override { Play("Default"); }
    void Play(const char* state);

    bool _inactiveByDefault = false;
};

/// Marks a button whose glow is all in its art.
class GlowButton : public Component {};

}  // namespace tandix
