/*
 * Builds one racer's avatar from nested widgets and plays its small effects. A masked box holds
 * the container, which holds the profile with ring, picture and "YOU" label; the splash and the
 * water sit beside the mask and are not cut by it. BuildLayout binds the handles that the other
 * instance methods use, so it has to run before them. Initialize then records the water's opacity,
 * which Reset puts back after a fade.
 */
#include "events/treasure_quest/TreasureQuestUserAvatar.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/StickerCatalogue.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The border runs from the colour to the same colour at three quarters of its brightness: a
// channel of 0.8 ends at 0.6. The darker end is fully opaque whatever alpha is passed in.
PanelStyle Ring(Color color) {
    PanelStyle style = PanelStyle::Flat(Gradient(Color::White(), Theme::Cream.base), 999);
    style.borderColor = {color, Color{color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, 1}};
    style.border = 7;
    style.outlineColor = Theme::Ink;
    style.outline = 3;
    style.shadow = 6;
    return style;
}

// The mask reaches past the ring, so that a jump's swell and lean stay whole; below it lies the sea.
constexpr float MaskScale = 1.7f;

}  // namespace

// Draws are independent, so two rivals can wear the same sticker. The empty check keeps the index
// from pointing into an empty list.
Image TreasureQuestUserAvatar::RandomSticker() {
    const std::span<const StickerEntry> stickers = ProfileStickersConfig();
    if (stickers.empty()) return Icon::Avatar;
    return stickers[Random::Range(0, static_cast<int>(stickers.size()))].stickerImage;
}

Image TreasureQuestUserAvatar::PlayerSticker() {
    if (!ControllerManager::Instance() || !Controllers().UserController) return Icon::Avatar;
    const std::string id = Controllers().UserController->GetProfileSticker();
    if (id != "unknown") {
        for (const StickerEntry& entry : ProfileStickersConfig())
            if (entry.stickerId == id) return entry.stickerImage;
    }
    if (!Controllers().CountryFlagController) return CountryFlagController::UnknownFlag();
    return Controllers().CountryFlagController->GetCountryFlag(text::ToLower(id));
}

// Offsets and font sizes scale with _size: at 100 the mask is 170 wide, which leaves 35 on each
// side for a jump. The "YOU" label is built for rivals too and only hidden, so that SetIsUser can
// switch it later.
void TreasureQuestUserAvatar::BuildLayout() {
    SetSize({_size, _size});
    const Ui you = Pill({Label("YOU", Theme::Small).FontSize(_size * 0.26f).SingleLine()})
                       .Padding({10, 0})
                       .Pin(Anchor::Bottom, 0, -_size * 0.22f)
                       .Bind(_youImage);
    const Ui profile =
        Stack({Panel(Ring(_isUser ? UserColor : Theme::Blue.base)).Size(_size, _size).Bind(_frame),
               Picture(_isUser ? Image(Icon::Avatar) : RandomSticker()).Size(_size * 0.74f).Bind(_avatar), you})
            .Size(_size, _size)
            .Bind(_profile);
    const Ui splash = Label("💦", Theme::Small).FontSize(_size).Pin(Anchor::Bottom, 0, -_size * 0.3f).Hidden();
    Add(Stack({Stack({profile}).Size(_size, _size).Bind(_container)})
            .Size(_size * MaskScale, _size * MaskScale)
            .Pin(Anchor::Center)
            .Masked()
            .NoInput()
            .Bind(_maskContainer));
    Add(splash.Bind(_splashParticle));
    Add(Particles().Size(_size, _size).NoInput().Bind(_waterParticles));
    _youImage->SetVisible(_isUser);
}

void TreasureQuestUserAvatar::Initialize() {
    SetVisible(false);
    // Must be read before a FadeOut; after one it would record 0, and Reset would bring back
    // invisible water.
    _waterOpacity = _waterParticles->Alpha();
    _container->SetOffset({0, 0});
    _youImage->SetVisible(_isUser);
}

void TreasureQuestUserAvatar::UpdateSticker(const Image& sprite) {
    _avatar->SetImage(sprite);
    SetVisible(true);
    _container->SetScale(0);
    // Unscaled time lets the pop finish while the game's time is slowed or stopped.
    _container->GetNode().TweenScale(1, 0.15f).Ease(Ease::OutBack).Unscaled();
}

void TreasureQuestUserAvatar::UpdateStickerAndFrame(const Image& sprite) {
    UpdateSticker(sprite);
    UpdateFrameColor();
}

// A rival gets a new random colour at each call, so calling it again changes the ring.
void TreasureQuestUserAvatar::UpdateFrameColor() {
    if (_isUser) return _frame->SetStyle(Ring(UserColor));
    const float r = Random::Value(), g = Random::Value(), b = Random::Value();
    _frame->SetStyle(Ring({r, g, b, 1}));
}

// Leaves position, scale and running tweens as they are; Reset is what clears those.
void TreasureQuestUserAvatar::ForceUpdateSticker(const Image& sprite) {
    _avatar->SetImage(sprite);
    SetVisible(true);
    UpdateFrameColor();
    SetWaterParticlesState(false);
    SetSplashParticleState(false);
}

void TreasureQuestUserAvatar::SetSticker(const Image& sprite) {
    _avatar->SetImage(sprite);
}

void TreasureQuestUserAvatar::SetWaterParticlesState(bool state) {
    if (!state) return _waterParticles->Stop();
    _waterParticles->SetVisible(true);
    _waterParticles->Fountain("💧", Vec2(0, -_size * 0.3f), 8, _size * 0.35f);
}

void TreasureQuestUserAvatar::SetSplashParticleState(bool state) {
    _splashParticle->SetVisible(state);
}

// The distance is fixed and does not follow _size. The mask reaches 0.85 of the size below the
// centre and the ring half a size above its own, so the ring is fully hidden for sizes up to about
// 148.
void TreasureQuestUserAvatar::SetDrownPosition() {
    _container->SetOffset({0, -200});
}

// Changes the label only; the ring keeps its colour until UpdateFrameColor runs.
void TreasureQuestUserAvatar::SetIsUser(bool isUser) {
    _isUser = isUser;
    _youImage->SetVisible(isUser);
}

// Tweens are stopped before the values are set, as a running one would overwrite them on its next
// step.
void TreasureQuestUserAvatar::Reset() {
    _container->KillTweens(false);
    _container->SetOffset({0, 0});
    _container->SetScale(1);
    _profile->KillTweens(false);
    _profile->SetOffset({0, 0});
    _profile->SetScale(1);
    _profile->SetRotation(0);
    SetVisible(false);
    _waterParticles->SetAlpha(_waterOpacity);
    SetWaterParticlesState(false);
    SetSplashParticleState(false);
}

// Only the opacity changes: the fountain is not stopped here, and Reset both stops it and restores
// the opacity.
void TreasureQuestUserAvatar::FadeOut() {
    _waterParticles->TweenAlpha(0, 0.5f).Unscaled();
}

}  // namespace tandix
