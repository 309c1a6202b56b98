#pragma once

#include <string_view>

#include "platform/ui/widgets/PanelWidget.h"

namespace tandix {

class LabelWidget;

/// A small pill with a count or a word.
class BadgeWidget : public PanelWidget {
public:
    explicit BadgeWidget(const Swatch& swatch);

    void SetText(std::string_view text);
    /// Hides it at zero, and shows "99+" above 99.
    void SetCount(int count);
    void SetSwatch(const Swatch& swatch);

private:
    void BuildLayout() override;

    Swatch _swatch;
    Handle<LabelWidget> _label;
};

}  // namespace tandix
