#pragma once

#include <string>

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/widgets/ButtonWidget.h"

namespace tandix {

/// A tab of the menu: a small icon, or while it is selected a large one over its caption.
class MenuScrollItemUI : public ButtonWidget {
public:
    void SetLook(const Image& icon, std::string_view caption);
    void SelectScrollItem(bool withAnim);
    void UnselectScrollItem() { ShowSelected(false); }

private:
    void BuildLayout() override;
    void ShowSelected(bool selected);

    Handle<Widget> _selectParent;
    Handle<PictureWidget> _selectIcon, _unselectIcon;
    Handle<LabelWidget> _label;
    Sequence _scrollItemSequence;
};

}  // namespace tandix
