#include "ui/menu/SideColumns.h"

#include "platform/ui/Ui.h"

namespace tandix {

void SideColumns::BuildLayout() {
    EditRules().justify = Align::Start;
    Add(Column().Gap(26).AlignSelf(Align::Start).Bind(_left));
    Add(Column().Gap(26).AlignSelf(Align::End).Bind(_right));
}

// The columns are laid out unscaled in a room as much larger as this widget is then scaled down about its centre, so
// that each still hangs from its own corner.
void SideColumns::ArrangeContent(const Box& area) {
    const float longest = Widget::MeasureContent(area.Size().x).size.y;
    const float scale = longest > area.Size().y ? area.Size().y / longest : 1;
    SetScale(scale);
    Widget::ArrangeContent(Box::Around(area.Center(), area.Size() / scale));
}

}  // namespace tandix
