#pragma once

#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/rewards/RewardRecords.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct ClaimWheelOfFortuneResponseDTO;

/// The daily lucky spin: eight slices picked by weight on the device, the day's free spin recorded by the backend
/// once per UTC day of the server clock, and one more spin for a video.
class WheelOfFortuneController : public Component {
public:
    using ClaimCallback = Callback<ReturnCodes, const ClaimWheelOfFortuneResponseDTO&>;
    static constexpr int SliceCount = 8;

    Event<const WheelOfFortuneReward&> OnWheelOfFortuneRewardClaimStart;
    Event<const WheelOfFortuneReward&> OnWheelOfFortuneRewardClaimSuccess;
    Event<> OnWheelOfFortunePopupOpen;
    Event<> OnWheelOfFortunePopupClose;

    bool ShouldShowWheelOfFortunePopupAutomatic() const;
    void ShowWheelOfFortunePopupAutomatic() { ShowWheelOfFortunePopup(); }
    void ShowWheelOfFortunePopup();

    /// A slice, 1 to 8, drawn by weight.
    int GetRandomWheelOfFortuneRewardIndex() const;
    /// Nothing for a slice outside the table.
    WheelOfFortuneReward GetAppropriateWheelOfFortuneReward(int slice) const;
    float GetWheelOfFortuneRewardAnglePerItem() const { return 360.0f / SliceCount; }
    int GetWeight(int slice) const;

    /// The day's free spin to that slice, recorded by the backend; the reward is granted when the backend accepts it.
    /// A spin whose answer never came, the game having been killed, is paid by the next claim of its day instead,
    /// which then lands on that spin's slice.
    void ClaimWheelOfFortune(int slice, ClaimCallback onClaimWheelOfFortune);
    /// The slice that the last accepted claim paid.
    int GetClaimedSlice() const { return _claimingSlice; }
    /// The video spin, granted at once.
    void ClaimWheelOfFortuneReward(const WheelOfFortuneReward& reward);

    /// Whether the popup now open (or last closed) raised a success since its last claim start, so the menu's
    /// counters are flying rather than frozen.
    bool IsRewardOnItsWay() const { return _isRewardOnItsWay; }

private:
    void OnStart() override;
    void OnClaimWheelOfFortuneRequestFinished(const ClaimWheelOfFortuneResponseDTO& response);

    ClaimCallback _onClaimWheelOfFortune;
    int _claimingSlice = 1;
    std::vector<int> _weightedList;
    bool _isRewardOnItsWay = true;
    ZundLogController _logController{ZundLogLevels::Log, "WheelOfFortuneController"};
};

}  // namespace tandix
