/*
 * Draws one marker of the candy track in one of three looks, plain, glowing or ticked, and opens a
 * small panel of rewards when tapped. Both pictures are built from the start, and the state
 * methods swap them by visibility, so BuildLayout and then Initialize must have run before those
 * methods are of use. The panel lives apart from the looks: a tap on the marker opens it, and a
 * tap on the panel or a timer closes it through HideRewardOnClick. Two flags keep the claim and
 * the closing from being played twice.
 */
#include "events/pinata/PinataPartyProgressButtonView.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/audio/VibrationController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataViewConfigs.h"
#include "liveops/common/GameReward.h"
#include "liveops/common/RewardView.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void PinataPartyProgressButtonView::BuildLayout() {
    const auto& infos = PinataPartyViewConfigs::Shipped().ViewsInfos;
    // A marker beyond the configured views falls back to a default entry instead of reading past
    // the list.
    const PinataViewsInfo info = _index < static_cast<int>(infos.size()) ? infos[_index] : PinataViewsInfo{};
    SetSize({150, 150});
    Add(Rays(260, Color::Hex(0xFFE14D)).NoInput().Bind(_glow));
    Add(Sparkles().Size(190, 190).NoInput().Bind(_glowParticle));
    Add(Tappable(Stack({Picture(info.ProgressBarIcon).Size(120 * info.ScaleMultiplier).Bind(_unclaimed),
                        Stack({Picture(info.ProgressBarIcon).Size(110 * info.ScaleMultiplier).Grey(),
                               Picture("✅").Size(60).Pin(Anchor::TopRight, -10, -12)})
                            .Fill()
                            .Bind(_claimed)})
                     .Size(150, 150)
                     .Bind(_icon))
            .Named(fmt::format("pinata-marker-{}", _index))
            .OnTap(this, &PinataPartyProgressButtonView::OnMarkerClick));
    // A tap on the open panel closes it before its time.
    Add(Tappable(Card({Row().Gap(10).Bind(_rewardRow)}))
            .Named(fmt::format("pinata-rewards-{}", _index))
            .OnTap(this, &PinataPartyProgressButtonView::HideRewardOnClick)
            .Pin(Anchor::Top, info.RewardOffset, 150)
            .Bind(_rewardPanel));
}

void PinataPartyProgressButtonView::Initialize(Action onButtonClick) {
    _onButtonClick = std::move(onButtonClick);
    _rewardPanel->SetVisible(false);
    _rewardPanel->SetScale(0);
    _glow->SetVisible(false);
    _glowParticle->SetVisible(false);
    UpdateRewards();
    UnclaimedState();
}

void PinataPartyProgressButtonView::UpdateRewards() {
    // Cleared first, so that another Initialize does not double the row. A marker without a level
    // keeps an empty row.
    _rewardRow->GetNode().DestroyChildren();
    const auto& levels = _party.GetPinataPartyConfigs().LevelData;
    if (_index >= static_cast<int>(levels.size())) return;
    for (const GameReward& reward : levels[_index].Rewards) {
        auto* view = static_cast<RewardView*>(_rewardRow->Add(View<RewardView>(RewardViewConfig::Default(), 96)));
        view->Initialize(reward.Amount, reward.RewardType);
    }
}

void PinataPartyProgressButtonView::ClaimedReward(bool playAnim) {
    // The flag is set by the first call, animated or not, so repeated updates do not replay the
    // claim. UnclaimedState clears it.
    if (std::exchange(_playedClaimAnim, true)) return;
    _glow->SetVisible(false);
    _glowParticle->SetVisible(false);
    // A tap's punch may still be running; killing it can leave the icon at an odd size, hence the
    // scale of 1.
    _icon->KillTweens();
    _icon->SetScale(1);
    if (!playAnim) {
        _unclaimed->SetVisible(false);
        _claimed->SetVisible(true);
        _claimed->SetScale(1);
        return;
    }
    // The plain picture shrinks away first, then the ticked one drops in from 2.5 times its size
    // and sparkles follow. The plain one gets its scale back while hidden, ready for a reset.
    _unclaimed->GetNode().TweenScale(0, 0.5f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        _unclaimed->SetVisible(false);
        _unclaimed->SetScale(1);
        _claimed->SetVisible(true);
        _claimed->SetScale(2.5f);
        _claimed->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutSine).Unscaled().OnComplete(this, [this] {
            Add(Sparkles().Fill().NoInput());
        });
    });
}

void PinataPartyProgressButtonView::PlayClaimableAnimation() {
    _glow->SetVisible(true);
    // Each call fades the glow in from nothing again, even if it was already showing.
    _glow->SetAlpha(0);
    _glow->TweenAlpha(1, 0.5f).Unscaled();
    _glowParticle->SetVisible(true);
}

// A marker out of reach shows no glow, whatever it showed before.
void PinataPartyProgressButtonView::StopClaimableAnimation() {
    _glow->SetVisible(false);
    _glowParticle->SetVisible(false);
}

void PinataPartyProgressButtonView::UnclaimedState() {
    _unclaimed->SetVisible(true);
    _unclaimed->SetScale(1);
    _claimed->SetVisible(false);
    _glow->SetVisible(false);
    _glowParticle->SetVisible(false);
    // Lets ClaimedReward run again after a reset.
    _playedClaimAnim = false;
}

// Closes the panel at once, without the shrinking. The timer and the tweens are stopped so that
// neither acts on the panel later; _closeRewardAnimation is left for the next tap to clear.
void PinataPartyProgressButtonView::HideView() {
    _delayedHide.Stop();
    _rewardPanel->KillTweens();
    _rewardPanel->SetVisible(false);
}

bool PinataPartyProgressButtonView::IsGlowing() const {
    return _glow->IsVisible();
}

bool PinataPartyProgressButtonView::IsSparkling() const {
    return _glowParticle->IsVisible();
}

bool PinataPartyProgressButtonView::IsPanelOpen() const {
    return _rewardPanel->IsVisible();
}

void PinataPartyProgressButtonView::OnMarkerClick() {
    if (ControllerManager::Instance() && Controllers().VibrationController &&
        Controllers().UserController->GetIsVibrationActive())
        Controllers().VibrationController->Haptic(HapticType::LightImpact);
    PlayButtonClick();
    // Quick taps each start from full size instead of adding up.
    _icon->KillTweens();
    _icon->SetScale(1);
    _icon->GetNode().PunchScale(Vec3(0.15f), 0.3f, 10, 1).Ease(Ease::OutCubic).Unscaled();
    // Comes before the panel opens: should the callback hide this marker's panel too, the lines
    // below show it again.
    if (_onButtonClick) _onButtonClick();
    _closeRewardAnimation = false;
    // A closing tween still under way would hide the reopened panel when it completes.
    _rewardPanel->KillTweens();
    _rewardPanel->SetVisible(true);
    _rewardPanel->SetScale(0);
    _rewardPanel->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
    // The 1.5 seconds count from the latest tap.
    _delayedHide.Stop();
    _delayedHide = Run([](PinataPartyProgressButtonView* self) -> Task {
        co_await RealSeconds(1.5f);
        self->HideRewardOnClick();
    }(this));
}

void PinataPartyProgressButtonView::HideRewardOnClick() {
    // The timer and a tap can both ask for the closing; the second finds the flag set and returns.
    if (std::exchange(_closeRewardAnimation, true)) return;
    _delayedHide.Stop();
    _rewardPanel->GetNode().TweenScale(0, 0.3f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        _rewardPanel->SetVisible(false);
    });
}

}  // namespace tandix
