#pragma once

#include "events/treasure_quest/ITreasureQuest.h"
#include "liveops/common/LiveOpsPopup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;

/// Offers the race, or tells how long its cool-down lasts.
class TreasureQuestPopup : public LiveOpsPopup, public ITreasureQuestPopup {
public:
    void UpdatePopup(const TreasureQuestPopupArgs& args) override;

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void UpdateTimerBarUI(int endTime) override;
    /// The join button and the offer's words while it can be joined, the okay button and the cool-down's otherwise.
    void UpdateUI(LiveOpsStates state);
    void SetAvailableTextState(bool state);
    void SetCoolDownTextState(bool state);
    void OnJoinButtonClicked() override;

    Handle<ButtonWidget> _joinButton, _okayButton;
    Handle<LabelWidget> _timerWord, _timerText, _grandPriceText, _availableText;
    Handle<Widget> _coolDownText;
};

}  // namespace tandix
