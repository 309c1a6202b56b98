#pragma once

#include <string_view>

#include "platform/ui/widgets/PanelWidget.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;

/// The framed cream panel of a popup: a column under a title ribbon, as tall as its content.
class DialogWidget : public PanelWidget {
public:
    DialogWidget();

    /// An empty title takes the ribbon away.
    void SetTitle(std::string_view title);
    /// Brings the ribbon back.
    LabelWidget& TitleLabel();
    void SetRibbon(const Swatch& swatch);
    void SetFrame(const Swatch& swatch);
    /// The red button named "close", which is made on first use.
    ButtonWidget& CloseButton();

private:
    void BuildLayout() override;
    void ShowRibbon(bool shown);

    Handle<PanelWidget> _ribbon;
    Handle<LabelWidget> _title;
    Handle<ButtonWidget> _close;
};

}  // namespace tandix
