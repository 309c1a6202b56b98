#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct EventMilestone;

struct EventLevelEndPopupArgs : PopupArgs {
    bool IsWin = false;
    /// The stage whose win the map counted and whose reward the result pays, if the map still owes it; 0 for none.
    int StageRewardOwed = 0;
};

/// The result of a stage of the saga map, shown when its level ends: on a win the stage's reward, which it grants,
/// and on a loss a word of comfort. It leads back to the menu.
class EventLevelEndPopup : public Popup {
protected:
    void ArrangePopup() override;
    void OnCloseButtonClicked() override { OnBackButtonClicked(); }

private:
    void OnBackButtonClicked();
    bool _isLeaving = false;
};

}  // namespace tandix
