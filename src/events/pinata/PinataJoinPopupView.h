#pragma once

#include "liveops/common/LiveOpsPopup.h"

namespace tandix {

class LabelWidget;

/// The party's invitation at the start of each window, counting down to the window's end.
class PinataJoinPopupView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void UpdateTimerBarUI(int endTime) override;
    void OnCloseButtonClicked() override;
    void OnJoinButtonClicked() override;

    Handle<LabelWidget> _timerText;
};

}  // namespace tandix
