#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class TreasureQuestStampEffect;

/// The field filling up after the player joins.
class TreasureQuestProgressPopupJoining : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnPopupInit() override;
    void OnCloseButtonClicked() override;
    Task AddParticipants();

    Handle<LabelWidget> _participantsText, _rewardText;
    Handle<ButtonWidget> _continueButton;
    Handle<Widget> _crowd, _playersCountTransform;
    Handle<TreasureQuestStampEffect> _playersCountEffect;
    bool _canClose = false;
    bool _animationComplete = false;
};

}  // namespace tandix
