#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The full-screen notice of a newer version. When the update is required, nothing closes it.
class UpdateBlockerUI : public Widget {
public:
    void Init(bool isUpdateRequired);

private:
    void BuildLayout() override;
    void OnCloseButtonClicked() { SetVisible(false); }
    void OnUpdateButtonClicked();

    Handle<LabelWidget> _updateText;
    Handle<Widget> _closeButton;
};

}  // namespace tandix
