#pragma once

#include <optional>

#include "economy/rewards/RewardRecords.h"
#include "ui/menu/SideButton.h"

namespace tandix {

class CoinFlight;

/// The star tournament's side button on the main page: "Join", a countdown, or "Finished"; a pro icon in a pro
/// tournament, a warning badge while there is something to do, and the stars of the last level flying in.
class TournamentBarUI : public SideButton {
public:
    static constexpr int MaxFlyingStars = 5;

    TournamentBarUI();

    /// Lays the bar out from the player's tournament record.
    void ArrangeAppropriateUI();

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Tick();
    void OnButtonClicked();
    void ShowWarning();
    void HideWarning(bool animated);
    void FlyStars(int stars);
    void OnPopupOpen();
    void OnRewardClaim(const TournamentReward& reward);
    void OnPopupClose();

    bool _isPopupShowing = false;
    bool _isCounting = false;
    float _nextTick = 0;
    Tween _warningTween;
    std::optional<TournamentReward> _claimedReward;
    Handle<Widget> _warning, _shimmer;
    Handle<CoinFlight> _stars;
};

}  // namespace tandix
