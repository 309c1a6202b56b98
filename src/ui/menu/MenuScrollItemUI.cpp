/*
 * Holds both looks of a tab and shows one at a time. SetLook fills both, so switching needs no new
 * image, and selecting can add a short bounce.
 */
#include "ui/menu/MenuScrollItemUI.h"

#include "platform/ui/Ui.h"

namespace tandix {

void MenuScrollItemUI::BuildLayout() {
    const UiList selected = {
        Picture().Size(184).Bind(_selectIcon),
        Label(Theme::Heading).FontSize(46).SingleLine().Bind(_label),
    };
    Add(Column(selected).Gap(-8).Width(300).At(Anchor::Bottom, 0, 12).Hidden().Bind(_selectParent));
    Add(Picture().Size(128).Bind(_unselectIcon));
}

void MenuScrollItemUI::SetLook(const Image& icon, std::string_view caption) {
    _selectIcon->SetImage(icon);
    _unselectIcon->SetImage(icon);
    _label->SetText(caption);
}

void MenuScrollItemUI::SelectScrollItem(bool withAnim) {
    ShowSelected(true);
    // ShowSelected has already ended the earlier bounce, so nothing else drives the scale. The new
    // one goes from 1.1 to 1.3 and back to 1 in 0.28 seconds.
    _selectIcon->SetScale(withAnim ? 1.1f : 1);
    if (!withAnim) return;
    _scrollItemSequence =
        NewSequence().Append(_selectIcon->TweenScale(1.3f, 0.12f)).Append(_selectIcon->TweenScale(1, 0.16f));
}

void MenuScrollItemUI::ShowSelected(bool selected) {
    _selectParent->SetVisible(selected);
    _unselectIcon->SetVisible(!selected);
    _scrollItemSequence.Kill(true);
}

}  // namespace tandix
