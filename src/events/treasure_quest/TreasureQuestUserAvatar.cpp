#include "events/treasure_quest/TreasureQuestUserAvatar.h"

#include "platform/runtime/Random.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr const char* RivalStickers[] = {"🦊", "🐼", "🐸", "🐯", "🐨", "🐵", "🐰", "🐶", "🐱", "🦁",
                                         "🐮", "🐷", "🐙", "🦉", "🐧", "🦄", "🐻", "🐹", "🐲", "🦝"};

PanelStyle Ring(Color color) {
    PanelStyle style = PanelStyle::Flat(Gradient(Color::White(), Theme::Cream.base), 999);
    style.borderColor = {color, Color{color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, 1}};
    style.border = 7;
    style.outlineColor = Theme::Ink;
    style.outline = 3;
    style.shadow = 6;
    return style;
}

}  // namespace

const char* TreasureQuestUserAvatar::RandomRivalSticker() {
    return RivalStickers[Random::Range(0, static_cast<int>(std::size(RivalStickers)))];
}

void TreasureQuestUserAvatar::BuildLayout() {
    SetSize({_size, _size});
    const Ui face = _isUser ? Picture(Icon::Avatar).Size(_size * 0.78f) : Picture("🦊").Size(_size * 0.7f);
    const Ui you = _isUser ? Pill({Label("YOU", Theme::Small).FontSize(_size * 0.26f).SingleLine()})
                                 .Padding({10, 0})
                                 .Pin(Anchor::Bottom, 0, -_size * 0.22f)
                           : Ui();
    Add(Stack({Panel(Ring(_isUser ? UserColor : Theme::Blue.base)).Size(_size, _size).Bind(_ring), face.Bind(_sticker),
               you})
            .Size(_size, _size)
            .Bind(_profile));
}

void TreasureQuestUserAvatar::UpdateStickerAndFrame() {
    SetVisible(true);
    if (!_isUser) {
        _sticker->SetImage(RandomRivalSticker());
        const Color random{Random::Value(), Random::Value(), Random::Value(), 1};
        _ring->SetStyle(Ring(random));
    }
    _profile->SetScale(0);
    _profile->GetNode().TweenScale(1, 0.15f).Ease(Ease::OutBack).Unscaled();
}

void TreasureQuestUserAvatar::Reset() {
    _profile->KillTweens(false);
    _profile->SetOffset({0, 0});
    _profile->SetScale(1);
    _profile->SetRotation(0);
    _profile->SetAlpha(1);
    SetVisible(false);
}

}  // namespace tandix
