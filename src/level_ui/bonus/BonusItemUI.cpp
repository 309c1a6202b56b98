/*
 * Builds a bonus chest over a hidden reward and reports to the bonus screen when it is tapped. The
 * three public initializers differ in the reward's look and in the callback they store; the shared
 * Initialize rebuilds the widgets and starts Appear, which enables taps once the chest has popped
 * in. A tap swaps chest for reward and runs the callback.
 */
#include "level_ui/bonus/BonusItemUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/theme/Icon.h"
#include "economy/skins/SkinConfig.h"
#include "level_ui/bonus/BonusUI.h"
#include "level_ui/common/Pieces.h"

namespace tandix {

void BonusItemUI::InitializeSkinBonusItem(const SkinConfig& bonusSkinConfig, float delay) {
    // The config is captured by value, so the callback does not depend on the caller's object
    // still existing at the tap.
    Initialize({Picture(bonusSkinConfig.SkinPreviewSprite).Size(210)},
               {this, [this, bonusSkinConfig] { _bonusUI.SkinBonusItemOpened(bonusSkinConfig); }}, delay);
}

void BonusItemUI::InitializeDiamondBonusItem(const SkinConfig& bonusSkinConfig, int bonusDiamondPercent, float delay) {
    // Rounded down to whole diamonds: 25 % of 1999 is 499.75, which gives 499. The label shows the
    // percentage, while the callback passes on this amount.
    const int amount = FloorToInt(float(bonusDiamondPercent) / 100 * float(bonusSkinConfig.RequiredDiamondAmount));
    Initialize({Picture(Icon::Diamond).Size(150), Label(fmt::format("+{}%", bonusDiamondPercent), Theme::Heading)},
               {this, [this, bonusSkinConfig, amount] { _bonusUI.DiamondBonusItemOpened(bonusSkinConfig, amount); }},
               delay);
}

void BonusItemUI::InitializeGoldBonusItem(int bonusGoldAmount, float delay) {
    Initialize({Picture(Icon::Gold2).Size(160), Label(fmt::format("+{}", bonusGoldAmount), Theme::Heading)},
               {this, [this, bonusGoldAmount] { _bonusUI.GoldBonusItemOpened(bonusGoldAmount); }}, delay);
}

void BonusItemUI::Initialize(const UiList& reward, Action onOpened, float delay) {
    _onOpened = std::move(onOpened);
    // Has to be cleared on reuse, or Appear could not make the chest tappable again.
    _isOpened = false;
    SetBonusItemButtonInteractableStatus(false);

    // Stops an Appear still running from the last fill before its chest is removed; otherwise it
    // could enable taps on the new chest too early.
    StopAllTasks();
    Clear();
    Add(Panel(Theme::DarkPanel).Size(280, 270));
    Add(Column(reward).Gap(0).Hidden().Bind(_reward));
    const Ui chest =
        Tappable(Picture(Icon::Chest).Size(240)).Named(fmt::format("chest-{}", GetNode().SiblingIndex() + 1));
    Add(chest.Alpha(0).Scale(0).Rotation(1.5f).Bind(_chest).OnTap(this, &BonusItemUI::OnBonusItemButtonClicked));
    Add(Particles().Bind(_smash));
    Run(Appear(delay));
}

Task BonusItemUI::Appear(float delay) {
    // Joined tweens run alongside the one before, so the chest is ready 0.2 s after the delay:
    // 0.16 s growing to 1.1, fading in meanwhile, then 0.04 s settling to 1.
    co_await _chest->NewSequence()
        .AppendInterval(delay)
        .Append(_chest->TweenScale(1.1f, 0.16f))
        .Join(_chest->TweenAlpha(1, 0.08f))
        .Append(_chest->TweenScale(1, 0.04f));
    SetBonusItemButtonInteractableStatus(true);
    co_await Seconds(0.1f);
    _chest->SetIdle(Idle::Wiggle);
}

void BonusItemUI::OnBonusItemButtonClicked() {
    Controllers().AudioController->PlaySoundOneShot(AudioController::BonusAudioClip);
    // Set first, so that any later request to enable the button is refused.
    _isOpened = true;
    SetBonusItemButtonInteractableStatus(false);
    _smash->Burst();
    _chest->SetVisible(false);
    PopIn(*_reward);
    // Comes last, when the chest already counts as opened and its reward is showing.
    _onOpened();
}

}  // namespace tandix
