#pragma once

#include "liveops/common/LiveOpsPopup.h"

namespace tandix {

/// After the window: the candies still reach a pinata, and Continue leads to breaking it.
class PinataFinishPopupView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void OnFinishedCloseClicked();
};

}  // namespace tandix
