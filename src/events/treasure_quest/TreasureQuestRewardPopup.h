#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;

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

}  // namespace tandix
