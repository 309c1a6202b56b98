/*
 * Styles a panel as a pill around a single label. BuildLayout has to run before the setters, since
 * it binds the label they write to.
 */
#include "platform/ui/widgets/BadgeWidget.h"

#include "platform/ui/Ui.h"

namespace tandix {

BadgeWidget::BadgeWidget(const Swatch& swatch) : PanelWidget({}), _swatch(swatch) {}

void BadgeWidget::BuildLayout() {
    SetHeight(66);
    // As wide as it is high at least, so that one digit sits in a circle.
    EditRules().minSize.x = 66;
    EditRules().padding = {16, 0, 16, 2};
    Label().SingleLine().Bind(_label);
    SetSwatch(_swatch);
}

void BadgeWidget::SetText(std::string_view text) {
    _label->SetText(text);
}

void BadgeWidget::SetCount(int count) {
    SetVisible(count > 0);
    SetText(count > 99 ? "99+" : std::to_string(count));
}

void BadgeWidget::SetSwatch(const Swatch& swatch) {
    SetStyle({.fill = {swatch.light, swatch.base},
              .radius = 999,
              .outlineColor = Color::White(),
              .outline = 5,
              .shadow = 8});
    _label->SetStyle(swatch.Text(36));
}

}  // namespace tandix
