#pragma once

#include "economy/rewards/RewardRecords.h"
#include "ui/menu/TimedSideButton.h"

namespace tandix {

class CoinFlight;

/// The star tournament's side button on the main page: "Join", a countdown, or "Finished"; a pro icon in a pro
/// tournament, a warning badge while there is something to do, and the stars of the last level flying in.
class TournamentBarUI : public TimedSideButton {
public:
    static constexpr int MaxFlyingStars = 5;

    TournamentBarUI();

    /// Lays the bar out from the player's tournament record.
    void ArrangeAppropriateUI() override;

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string CountdownText() const override;
    bool IsCountdownOver() override;
    void OnButtonClicked();
    void ShowWarning();
    void HideWarning(bool animated);
    void FlyStars(int stars);
    void OnPopupOpen();
    void OnRewardClaim(const TournamentReward& reward);
    void OnPopupClose();

    Tween _warningTween;
    Handle<Widget> _warning, _shimmer;
    Handle<CoinFlight> _stars;
};

}  // namespace tandix
