#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Tells a returning player that the terms have changed. A short notice, with a view expanded to the terms' links;
/// only the OK of either closes it.
class TermsOfServiceUpdatePopup : public Popup {
private:
    void BuildLayout() override;
    void OnDetailsButtonClicked();
    void OnOkButtonClicked();

    Handle<Widget> _mainView;
    Handle<Widget> _expandedView;
};

}  // namespace tandix
