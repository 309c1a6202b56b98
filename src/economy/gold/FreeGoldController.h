#pragma once

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct ClaimFreeGoldResponseDTO;

/// The store's free gold, granted after the backend agrees.
class FreeGoldController : public Component {
public:
    static constexpr int GoldAmount = 20;
    static constexpr int IntervalMinutes = 360;

    /// Once per claim. A claim that the backend had already paid counts as a success, without gold.
    Event<bool /*success*/> OnFreeGoldClaimed;

    /// Seconds.
    int GetRemainingTimestampToNextFreeGold() const;
    bool IsFreeGoldClaimable() const { return GetRemainingTimestampToNextFreeGold() == 0; }
    void ClaimFreeGold();
    /// Sends again a claim whose answer this run or an earlier one never heard; the backend records it now, or says
    /// it already has, and either way the gold is paid once.
    void SettleUnheardClaim();

private:
    void SendClaim();
    void OnClaimAnswer(const ClaimFreeGoldResponseDTO& answer);
    bool _isClaimUnderWay = false;

    ZundLogController _logController{ZundLogLevels::Log, "FreeGoldController"};
};

}  // namespace tandix
