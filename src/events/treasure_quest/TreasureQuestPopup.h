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
    void OnJoinButtonClicked() override;

    Handle<ButtonWidget> _joinButton, _okayButton;
    Handle<LabelWidget> _timerWord, _timerText, _grandPriceText, _availableText;
    Handle<Widget> _coolDownText;
};

}  // namespace tandix
