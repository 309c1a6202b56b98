/*
 * Plays a timed stamp on a counter that belongs to another widget, with a glow and sparks behind
 * it. Play runs the scale steps in one task, on unscaled time, and calls Splash between the shrink
 * and the rebound.
 */
#include "events/treasure_quest/TreasureQuestStampEffect.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void TreasureQuestStampEffect::BuildLayout() {
    SetSize({_side, _side});
    SetBlocksInput(false);
    Add(Picture(Icon::Glow).Tint(Theme::Yellow.light).Size(_side).Pin(Anchor::Center).Hidden().Bind(_glow));
    Add(Particles().Bind(_splash));
}

void TreasureQuestStampEffect::SetEffectsState(bool state) {
    _glow->SetVisible(state);
    if (!state) _splash->Stop();
}

void TreasureQuestStampEffect::Play(Widget& text, float delay, float punch, float pause) {
    Run([](TreasureQuestStampEffect* self, Handle<Widget> text, float delay, float punch, float pause) -> Task {
        co_await RealSeconds(delay);
        // The counter is not owned here and may go during a wait, so the handle is tested before
        // each use.
        if (!text) co_return;
        // The steps are multiples of the scale found here, so the counter ends where it began:
        // from 0.5 it goes to 0.7, 0.35, 0.6 and back to 0.5.
        const Vec3 rest = text->GetNode().LocalScale();
        co_await text->GetNode().TweenScale(rest.x * 1.4f, punch).Ease(Ease::OutCubic).Unscaled();
        co_await RealSeconds(pause);
        if (!text) co_return;
        co_await text->GetNode().TweenScale(rest.x * 0.7f, 0.2f).Ease(Ease::InCubic).Unscaled();
        self->Splash();
        if (!text) co_return;
        co_await text->GetNode().TweenScale(rest.x * 1.2f, 0.15f).Ease(Ease::Linear).Unscaled();
        if (!text) co_return;
        co_await text->GetNode().TweenScale(rest.x, 0.1f).Ease(Ease::Linear).Unscaled();
    }(this, &text, delay, punch, pause));
}

// The glow swells and fades on its own; the sparks fly out of the counter's middle.
void TreasureQuestStampEffect::Splash() {
    _glow->KillTweens(false);
    _glow->SetVisible(true);
    _glow->SetAlpha(0);
    _glow->SetScale(0.6f);
    _glow->TweenAlpha(1, 0.12f).Unscaled();
    _glow->GetNode().TweenScale(1.15f, 0.5f).Ease(Ease::OutCubic).Unscaled();
    // Starts after the 0.12 s rise is over, and has the glow gone at 0.45 + 0.6 = 1.05 s.
    _glow->TweenAlpha(0, 0.6f).Delay(0.45f).Unscaled();
    _splash->Burst(Vec2(0), 18, _side * 0.8f);
}

}  // namespace tandix
