#pragma once

#include "platform/tween/Tween.h"

namespace tandix {

class Widget;

/// Animates a panel in and out over its overlay. Their scale and alpha at the time of its making are those at rest.
/// Each move replaces the last one in the same direction.
class ViewAnimationController : public Object {
public:
    ViewAnimationController(Widget& container, Widget& overlay);

    void MoveIn(float startScale, float scaleDuration, float fadeDuration, float delay, Ease ease);
    void MoveOut(Action callback, float endScale, float fadeValue, float fadeDuration, float scaleDuration, Ease ease);
    void MoveInAndFade(Widget& group, float startScale, float duration, Ease ease, float delay);

    // Positions are offsets from where the layout puts the panel.
    void SlideIn(Vec2 startPosition, float duration, Ease ease, float delay, bool fromLeft);
    void SlideOut(Action callback, float duration, Ease ease, float delay, bool fromLeft);
    void SlideUp(Vec2 startPosition, float duration, Ease ease, float delay);
    void SlideDown(Action callback, float duration, Ease ease, float delay);

private:
    Sequence Replace(Sequence& running);
    Tween Slide(Vec2 to, float duration, Ease ease);

    Handle<Widget> _container, _overlay;
    Vec3 _localScale;
    float _overLayAlpha;
    Sequence _moveInSequence, _moveOutSequence;
};

}  // namespace tandix
