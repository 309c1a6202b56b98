/*
 * Shows a random word of praise with a trophy, a sound and particles. Play rebuilds the content
 * from nothing for each showing and hands over to Appear, which staggers the entrance; Dismiss
 * shrinks the widget away and hides it.
 */
#include "level_ui/hud/WinCheer.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "level_ui/common/Pieces.h"
#include "platform/runtime/Random.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr const char* Praises[] = {"Fantastic!", "Brilliant!", "Amazing!", "Superb!", "Spotless!", "Wonderful!"};

}  // namespace

void WinCheer::Play() {
    // Undoes what an earlier showing left behind: a shrink still running would hide the new cheer
    // at its end, and a finished one leaves the scale at zero.
    KillTweens();
    Clear();
    SetScale(1);
    SetVisible(true);
    Run(Appear());
}

Task WinCheer::Appear() {
    Handle<Widget> trophy, praise;
    Handle<ParticlesWidget> particles;
    const char* text = Praises[Random::Cosmetic().Range(0, std::ssize(Praises))];
    Add(Column({Prize(Icon::Trophy, 400).Bind(trophy),
                Label(text, Theme::Huge.Sized(140)).SingleLine().Rotation(4).Scale(0).Bind(praise)})
            .Gap(0));
    Add(Particles().Bind(particles));

    Controllers().AudioController->PlaySoundOneShot(Sounds::Reward);
    PopIn(*trophy, 0.45f);
    co_await RealSeconds(0.2f);
    PopIn(*praise, 0.4f);
    particles->Burst(Vec2(0), 36, 520);
    particles->Fountain(Icon::Star, {0, 160});
}

void WinCheer::Dismiss() {
    TweenScale(0, 0.2f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] { SetVisible(false); });
}

}  // namespace tandix
