/*
 * Runs two separate tweens: the whole widget grows in once after the delay, while the picture
 * inside it bounces without end.
 */
#include "ui/tutorial/ArrowAnimation.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr Vec3 Movement{0, 60, 0};

}  // namespace

void ArrowAnimation::BuildLayout() {
    Add(Picture(Icon::Pointer).Size(190).Bind(_arrow));
}

void ArrowAnimation::Show(float delay) {
    // Ends the tweens of an earlier call, which would otherwise compete with the new ones.
    _grow.Kill();
    _bounce.Kill();
    SetScale(0);
    _grow = TweenScale(1, 0.25f).Ease(Ease::Linear).Delay(delay);
    _arrow->SetOffset(Vec2(0));
    _bounce = _arrow->TweenLocalMove(Movement, 1).Ease(Ease::Linear).Yoyo(Tween::Forever);
}

void ArrowAnimation::OnDisable() {
    _grow.Pause();
    _bounce.Pause();
}

}  // namespace tandix
