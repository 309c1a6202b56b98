#pragma once

#include <vector>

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
    /// A stage's goods as the level's end shows them: gold as a plain number, infinite lives as a time with hours,
    /// every other good as "x" and its amount, and the sticker's picture alone when it is known.
    static std::vector<struct RewardEntry> SetupRewards(const EventMilestone& milestone);
    void OnBackButtonClicked();
    bool _isLeaving = false;
};

}  // namespace tandix
