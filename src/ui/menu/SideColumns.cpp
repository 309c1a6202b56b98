#include "ui/menu/SideColumns.h"

#include "platform/ui/Ui.h"
#include "ui/settings/SettingsBarUI.h"

namespace tandix {

void SideColumns::BuildLayout() {
    constexpr float Gap = 26;
    EditRules().justify = Align::Start;
    Add(Column().Gap(Gap).AlignSelf(Align::Start).Bind(_left));
    // The right column hangs below the settings drop-down, which is added last so that it opens over the column.
    Add(Column().Gap(Gap).AlignSelf(Align::End).Margin({0, SettingsBarUI::ButtonSize + Gap, 0, 0}).Bind(_right));
    Add(View<SettingsBarUI>().AlignSelf(Align::End).Named("settings-bar"));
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
