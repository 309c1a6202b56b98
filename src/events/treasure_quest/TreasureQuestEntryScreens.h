#pragma once

// The race's screens around its staircase: the offer, the field filling up, the share and the rules.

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
    Handle<LabelWidget> _timerText, _grandPriceText;
    Handle<Widget> _coolDownText, _availableText;
};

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
    Handle<Widget> _crowd;
    bool _canClose = false;
    bool _animationComplete = false;
};

/// The share of the pot, claimed once.
class TreasureQuestRewardPopup : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    /// Opened over the progress popup outside the queue, it goes with that popup when something else closes it.
    void OnUpdate() override;
    void ClaimReward();
    void GenerateLog(const std::string& initialLog) const;

    Handle<LabelWidget> _rewardAmount, _grandPrizeText, _descText;
    Handle<Widget> _profilesParent;
    bool _isClose = false;
    bool _canClose = false;
    int _share = 0;
};

/// The rules, over whatever shows.
class TreasureQuestInfoView : public Widget {
public:
    explicit TreasureQuestInfoView(int reward) : _reward(reward) {}

private:
    void BuildLayout() override;
    /// Each showing pops it in.
    void OnEnable() override;
    void OnCloseButtonClicked();

    int _reward;
    Handle<Widget> _container;
    bool _isClose = false;
};

}  // namespace tandix
