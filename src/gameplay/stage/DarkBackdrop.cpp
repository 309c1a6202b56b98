/*
 * Lays a large transparent sheet over the tray and changes its opacity through named animator
 * states. `OnAttached` builds the sheet, registers the four fades and switches the component off;
 * `Play` switches it on and starts a state. The fades share the alpha of the renderer's material,
 * so one carries on from where another stopped.
 */
#include "gameplay/stage/DarkBackdrop.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Animator.h"

namespace tandix {
namespace {

constexpr Color Night = Color::Hex(0x0D0630);
constexpr float Dark = 0.6f;
constexpr float HalfDark = 0.3f;
constexpr float FadeSeconds = 0.35f;
// Over the heap, but under the boosters and what they lift.
constexpr Vec3 SheetPosition{0, 2.6f, 17};

}  // namespace

void DarkBackdrop::OnAttached() {
    const MeshPtr sheet = MeshBuilder().Floor(MeshBuilder::RoundedRectangle({120, 70}, 1)).Build();
    auto& renderer = GetNode().Add<MeshRenderer>(sheet, Material{.tint = Night.WithAlpha(0),
                                                                 .blend = Material::Blend::Transparent,
                                                                 .lit = false,
                                                                 .castsShadow = false,
                                                                 .sortOrder = -1});
    GetNode().SetPosition(SheetPosition);

    _animator = &GetNode().Add<Animator>();
    // Each state sets out from how dark it is, which also covers a booster whose predecessor left early.
    const auto addFade = [&](const char* state, float goal) {
        // The pose keeps a reference to the renderer's alpha, so the renderer has to outlive the
        // animator's states.
        const auto pose = [&alpha = renderer.material.tint.a, goal](float progress) {
            // Starts from the present alpha instead of a stored one, closing part of the remaining
            // gap at each call: a quarter at progress 0.5, and the whole of it at progress 1,
            // which lands exactly on the goal.
            alpha = Lerp(alpha, goal, progress * progress);
        };
        _animator->AddState(state, {.duration = FadeSeconds, .pose = pose});
    };
    addFade(FadeIn, Dark);
    addFade(MidFadeIn, Dark);
    addFade(FadeOut, 0);
    addFade(MidFadeOut, HalfDark);
    SetActive(false);
}

void DarkBackdrop::Play(const std::string& state) {
    // A sheet that was off starts clear. One still on keeps its alpha, so `MidFadeIn` after
    // `MidFadeOut` goes from 0.3 to 0.6 without a flash of the bright tray.
    if (!IsActive()) GetNode().Find<MeshRenderer>()->material.tint.a = 0;
    SetActive(true);
    _animator->Play(state);
}

}  // namespace tandix
