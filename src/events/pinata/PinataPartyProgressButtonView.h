#pragma once

#include "platform/runtime/Callback.h"
#include "platform/ui/Widget.h"

namespace tandix {

class PinataPartySystem;

/// A pinata's marker on the candy track: its picture, plain, glowing while it can be broken, or ticked once it is
/// broken. A tap shows its rewards in a small panel for a moment.
class PinataPartyProgressButtonView : public Widget {
public:
    PinataPartyProgressButtonView(PinataPartySystem& party, int index) : _party(party), _index(index) {}

    /// `onButtonClick` runs at every tap before the panel opens; the track hides the other panels with it.
    void Initialize(Action onButtonClick);
    void ClaimedReward(bool playAnim);
    void PlayClaimableAnimation();
    void StopClaimableAnimation();
    void UnclaimedState();
    void ResetView() { UnclaimedState(); }
    void HideView();
    void OnMarkerClick();
    void HideRewardOnClick();

    bool IsClaimed() const { return _playedClaimAnim; }
    bool IsGlowing() const;
    bool IsSparkling() const;
    bool IsPanelOpen() const;

private:
    void BuildLayout() override;
    void UpdateRewards();

    PinataPartySystem& _party;
    int _index;
    Action _onButtonClick;
    Handle<Widget> _rewardPanel, _rewardRow, _icon, _glow, _glowParticle, _claimed, _unclaimed;
    TaskHandle _delayedHide;
    bool _playedClaimAnim = false;
    bool _closeRewardAnimation = false;
};

}  // namespace tandix
