#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class PanelWidget;
class PictureWidget;

/// One racer: a sticker in a coloured ring, with "YOU" under the player's. Its inner part jumps, leans and
/// sinks; the whole widget is what the popup moves from step to step.
class TreasureQuestUserAvatar : public Widget {
public:
    /// The player's ring.
    static constexpr Color UserColor{1.0f, 0.9607843f, 0.1921569f, 1.0f};

    TreasureQuestUserAvatar(bool isUser, float size) : _isUser(isUser), _size(size) {}

    /// A random rival's sticker in a random ring, or the player's own.
    void UpdateStickerAndFrame();
    void SetState(bool shown) { SetVisible(shown); }
    /// Back on its feet, upright and dry.
    void Reset();
    bool IsUser() const { return _isUser; }
    /// The part that jumps, leans and sinks.
    Widget& Profile() { return *_profile; }

    /// The stickers of the simulated field.
    static const char* RandomRivalSticker();

private:
    void BuildLayout() override;

    bool _isUser;
    float _size;
    Handle<Widget> _profile;
    Handle<PanelWidget> _ring;
    Handle<PictureWidget> _sticker;
};

}  // namespace tandix
