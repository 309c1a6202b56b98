/*
 * Builds the padded column that holds a page's content, and a slightly narrower notice whose text
 * takes the width beside its picture.
 */
#include "ui/menu/pages/PageParts.h"

namespace tandix {

Ui PageColumn(const UiList& children) {
    return Column(children).Gap(34).Width(980).Padding({0, 20, 0, 70});
}

Ui PageNotice(const Image& icon, const LabelUi& text) {
    return Panel(Theme::BubblePanel, {Picture(icon).Size(130).Wiggle(), text.Grow()}).Horizontal().Gap(24).Width(940);
}

}  // namespace tandix
