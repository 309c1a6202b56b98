#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ProgressBarWidget;

struct EyeBreakPopupArgs : PopupArgs {
    Handle<class EyeBreakController> EyeBreakController;
};

/// A short rest in the middle of a level, which ends in an interstitial.
class EyeBreakPopup : public Popup {
    void ArrangePopup() override;
    void OnStart() override { Run(FillLoadingBar()); }
    Task FillLoadingBar();

    Handle<ProgressBarWidget> _loadingBar;
};

}  // namespace tandix
