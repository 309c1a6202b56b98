#pragma once

#include "liveops/common/LiveOpsPopup.h"

namespace tandix {

class LabelWidget;

/// Grants a break's rewards as it opens, shows them landing in a grid, and lets the progress view go on at Claim.
class PinataPartyRewardView : public LiveOpsPopup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void ClaimReward();

    Handle<Widget> _grid, _dimmer, _dialog;
    Handle<LabelWidget> _count;
    int _totalGold = 0;
    int _rewardIndex = 0;
    bool _canClaim = false;
    bool _isClaimed = false;
};

}  // namespace tandix
