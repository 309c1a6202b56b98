#include "ui/menu/SideButton.h"

#include "platform/ui/Ui.h"
#include "ui/menu/MenuLayout.h"

namespace tandix {

SideButton::SideButton(Image picture, std::string caption, const Swatch& swatch)
    : _initialPicture(std::move(picture)), _initialCaption(std::move(caption)), _hue(swatch) {}

void SideButton::BuildLayout() {
    constexpr float Width = MenuLayout::SideButtonWidth;
    PanelStyle medallion = _hue.Plate(999, 10);
    medallion.borderColor = {Theme::White, Theme::Cream.base};
    medallion.border = 8;

    SetSize({Width, 206});
    Add(Panel(medallion).Size(168, 176).At(Anchor::Top).Bind(_medallion));
    _medallion->SetShining(_isShining);
    Add(Picture(_initialPicture).Size(136).At(Anchor::Top, 0, -10).Wiggle().Bind(_picture));
    const Ui label = Label(_initialCaption, Theme::Small).FontSize(34).SingleLine().Bind(_label);
    Add(Pill({label}).Padding({12, 2}).Size(Width, 54).At(Anchor::Bottom));
}

void SideButton::SetPicture(Image picture) {
    _picture->SetImage(std::move(picture));
}

void SideButton::SetCaption(std::string_view caption) {
    _label->SetText(caption);
}

void SideButton::SetShining(bool shining) {
    _isShining = shining;
    if (_medallion) _medallion->SetShining(shining);
}

}  // namespace tandix
