#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class PanelWidget;
class ParticlesWidget;
class PictureWidget;

/// One racer: a sticker in a coloured ring, with "YOU" under the player's. The whole widget is what the popup moves
/// from step to step; inside it the profile jumps, leans and scales, and the container sinks out of the avatar's
/// mask, which is the sea's surface.
class TreasureQuestUserAvatar : public Widget {
public:
    /// The player's ring.
    static constexpr Color UserColor{1.0f, 0.9607843f, 0.1921569f, 1.0f};

    TreasureQuestUserAvatar(bool isUser, float size) : _isUser(isUser), _size(size) {}

    /// Hidden, dry, and with "YOU" only on the player.
    void Initialize();
    /// Shows the sticker, popping it in.
    void UpdateSticker(const Image& sprite);
    void UpdateStickerAndFrame(const Image& sprite);
    /// The player's own sticker, or a random one of the sticker list for a rival, with its ring.
    void UpdateStickerAndFrame() { UpdateStickerAndFrame(_isUser ? PlayerSticker() : RandomSticker()); }
    /// The player's colour, or a random opaque one.
    void UpdateFrameColor();
    /// At once, without the pop, and dry.
    void ForceUpdateSticker(const Image& sprite);
    /// Only the picture, whether shown or not.
    void SetSticker(const Image& sprite);
    void SetState(bool shown) { SetVisible(shown); }
    void SetWaterParticlesState(bool state);
    void SetSplashParticleState(bool state);
    /// The container 200 units down, under the surface.
    void SetDrownPosition();
    void SetIsUser(bool isUser);
    bool IsUser() const { return _isUser; }
    /// The part that jumps, leans and scales.
    Widget& ProfileTransform() { return *_profile; }
    /// The part that sinks.
    Widget& ContainerTransform() { return *_container; }
    /// Back on its feet, upright, dry and hidden.
    void Reset();
    /// The water fades away in 0.5 s.
    void FadeOut();

    /// A random sticker of the profile's sticker list, from the app-wide generator.
    static Image RandomSticker();
    /// What the player wears: the chosen sticker, or else the flag of the player's country.
    static Image PlayerSticker();

private:
    void BuildLayout() override;

    bool _isUser;
    float _size;
    Handle<Widget> _maskContainer, _container, _profile, _youImage;
    Handle<PanelWidget> _frame;
    Handle<PictureWidget> _avatar;
    Handle<ParticlesWidget> _waterParticles;
    Handle<Widget> _splashParticle;
    float _waterOpacity = 1;
};

}  // namespace tandix
