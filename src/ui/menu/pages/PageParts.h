#pragma once

#include <string_view>

#include "platform/ui/Ui.h"

namespace tandix {

/// A page's content: one column, as wide as a phone.
Ui PageColumn(const UiList& children);
/// A plate that says why there is nothing to do on a page.
Ui PageNotice(const Image& icon, const LabelUi& text);

}  // namespace tandix
