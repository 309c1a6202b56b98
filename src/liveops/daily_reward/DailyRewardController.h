#pragma once

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct ClaimDailyRewardResponseDTO;

/// The seven-day cycle of login rewards. A claim is due once per UTC day of the server clock; the backend records
/// which day a claim counts as, and that day's reward is what the player gets.
class DailyRewardController : public Component {
public:
    using ClaimCallback = Callback<ReturnCodes, const ClaimDailyRewardResponseDTO&>;

    Event<> OnDailyRewardClaimStart;
    Event<const DailyReward&> OnDailyRewardClaimSuccess;
    Event<> OnDailyRewardPopupOpen;
    Event<> OnDailyRewardPopupClose;

    /// `dayIndex` is 1 to 7; any other day gives nothing.
    DailyReward GetAppropriateDailyReward(int dayIndex) const;

    /// Never claimed, or last claimed on an earlier UTC day.
    bool ShouldShowDailyRewardPopupAutomatic() const;
    void ShowDailyRewardPopupAutomatic();
    void ShowDailyRewardPopup(int claimDayIndex);
    /// The day after the last recorded one, 1 to 7, whatever time has passed.
    int GetNextClaimDayIndex() const;

    void ClaimDailyReward(int dailyRewardClaimDayIndex, ClaimCallback onClaimDailyReward);

    /// Whether the popup now open (or last closed) raised its success, so the menu's coins are already on their way.
    bool HasClaimedInPopup() const { return _hasClaimedInPopup; }

private:
    void OnStart() override;
    void OnClaimDailyRewardRequestFinished(const ClaimDailyRewardResponseDTO& response);

    ClaimCallback _onClaimDailyReward;
    bool _hasClaimedInPopup = false;
    ZundLogController _logController{ZundLogLevels::Log, "DailyRewardController"};
};

}  // namespace tandix
