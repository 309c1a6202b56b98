#pragma once

#include <vector>

#include "events/pinata/PinataPartyConfigs.h"
#include "liveops/common/LiveOpsPopup.h"

namespace tandix {

class LabelWidget;

/// Grants a break's rewards as it opens, shows them jumping out of the burst pinata into a grid, and lets the
/// progress view go on at Claim. It comes in over the break: the prizes first, then the header from above, then the
/// description while the screen behind darkens.
class PinataPartyRewardView : public LiveOpsPopup {
public:
    /// Seconds from opening until the prizes jump to their places; Claim works 0.05 s a prize later.
    static constexpr float FlightDelay = 0.7f;
    /// Seconds from opening until the header starts down.
    static constexpr float HeaderDelay = 1;

    bool CanClaim() const { return _canClaim; }
    /// The scale of each prize's picture, and the number of rows they fill.
    float RewardItemSize() const { return _rewardItemSize; }
    int RowCount() const;

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnDisable() override;
    void LayOutRewards(const std::vector<GameReward>& rewards);
    void AnimateView();
    void ClaimReward();

    Handle<Widget> _grid, _dimmer, _header, _prizes;
    Handle<LabelWidget> _description;
    std::vector<Handle<Widget>> _rewardViews;
    TaskHandle _headerSequence, _flight;
    int _totalGold = 0;
    int _rewardIndex = 0;
    float _rewardItemSize = 1;
    bool _canClaim = false;
    bool _isClaimed = false;
};

}  // namespace tandix
