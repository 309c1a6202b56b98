/*
 * Builds the chest button that the quests share and switches it between a waiting look with a
 * progress bar and a ready look that pulses and takes taps. A subclass supplies Arrange, which
 * ends in ShowProgress or ShowReady, and the tap handler. When a chest opens, the reward is
 * remembered and the counters it will change are frozen; when the popup closes, the button is
 * arranged again and the remembered reward is played into those counters.
 */
#include "liveops/quests/QuestButtonUI.h"

#include <cmath>

#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "platform/runtime/Scenes.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {
namespace {

constexpr float Width = 206;
constexpr float PulseSeconds = 2.2f;  // as the Play button's

// Looks the widget up at the time of use and may return null, so callers test the result before
// touching a counter.
template <class T>
T* InScene() {
    return Scenes::Root().FindInChildren<T>();
}

}  // namespace

QuestButtonUI::QuestButtonUI(std::string name, std::string caption, ChestColor color)
    : _name(std::move(name)), _caption(std::move(caption)), _color(color) {}

void QuestButtonUI::BuildLayout() {
    const int colour = static_cast<int>(_color);
    PanelStyle medallion = Theme::Purple.Plate(999, 8);
    medallion.borderColor = {Theme::White, Theme::Cream.base};
    medallion.border = 7;
    const UiList looks = {
        Panel(medallion).Size(170, 170).At(Anchor::Top, 0, -6),
        Picture(Icon::ClosedChests[colour]).Size(144).At(Anchor::Top, 0, -20).Bind(_background),
        Column({ProgressBar(0, Theme::Yellow).Size(Width, 52).Bind(_progressImage)})
            .At(Anchor::Bottom)
            .Bind(_waitStateView),
        Pill({Label("Open!", Theme::Small).FontSize(36).SingleLine()})
            .Padding({16, 2})
            .Size(Width - 30, 52)
            .At(Anchor::Bottom)
            .Bind(_openStateView),
        Stack().Bind(_starItemParent),
    };
    const ButtonUi button = Tappable(Stack(looks).Size(Width, 236))
                                .Named(_name)
                                .OnTap(this, &QuestButtonUI::OnClaimRewardButtonClicked)
                                .Bind(_claimButton);
    // The handles named in the Bind calls above are first used after this Add, so code that needs
    // them belongs below it.
    Add(Column({button, Label(_caption, Theme::Small).FontSize(32).SingleLine()}).Gap(0));
    // A waiting chest shows its progress in its own colours.
    _claimButton->SetGreysWhenNotInteractable(false);

    // Two heartbeats and a rest, and the plain scale when it stops.
    Widget& chest = *_claimButton;
    _animator = chest.GetNode()
                    .Add<Animator>()
                    .AddState(PulseState, {.duration = PulseSeconds,
                                           .pose =
                                               [&chest](float progress) {
                                                   // The doubled progress is clamped, so the sine makes
                                                   // its full turn in the first half of the loop and
                                                   // squaring it gives two equal peaks. At progress
                                                   // 0.125 and 0.375 the scale is 1.07; from 0.5
                                                   // onwards the sine is about 0 and the chest rests at
                                                   // 1.
                                                   const float beat = std::sin(6.2831853f * Clamp01(progress * 2));
                                                   chest.SetScale(1 + 0.07f * beat * beat);
                                               },
                                           .loops = true})
                    .AddState("Idle", {.duration = 0.01f, .pose = [&chest](float) { chest.SetScale(1); }});
    _starItemParent->SetVisible(false);
}

// Sets back everything that ShowReady changes, since the same button returns to waiting after its
// chest has been claimed.
void QuestButtonUI::ShowProgress(float fill, const std::string& text) {
    _background->SetImage(Icon::ClosedChests[static_cast<int>(_color)]);
    _isReady = false;
    _claimButton->SetInteractable(false);
    _openStateView->SetVisible(false);
    _waitStateView->SetVisible(true);
    _progressImage->SetValue(fill);
    _progressImage->SetText(text);
    SetPulsing(false);
}

void QuestButtonUI::ShowReady() {
    _background->SetImage(Icon::OpenChests[static_cast<int>(_color)]);
    _isReady = true;
    _claimButton->SetInteractable(true);
    _waitStateView->SetVisible(false);
    _openStateView->SetVisible(true);
    SetPulsing(true);
}

void QuestButtonUI::SetPulsing(bool on) {
    if (!on) return _animator->Play("Idle");
    // A chest that is arranged again while it pulses keeps its beat and does not jump to a new
    // phase.
    if (_animator->CurrentState() == PulseState) return;
    // In step with the Play button, whose heartbeat is the same length.
    float progress = 0;
    for (Animator* other : Scenes::Root().FindAllInChildren<Animator>()) {
        // Looping progress may have passed 1, so only its fraction counts: 3.4 gives 0.4. If no
        // animator plays that state, the pulse starts from 0.
        if (other->CurrentState() == "PlayButtonAnim") progress = other->Progress() - std::floor(other->Progress());
    }
    _animator->Play(PulseState, progress);
}

// Must run before the reward is granted, or the counters would show the new amounts ahead of the
// fly-ins. QuestController::OnChestOpened keeps that order by raising the event first.
void QuestButtonUI::OnChestOpen(const ItemRewards& reward) {
    _claimedChestReward = reward;
    GoldBarUI* gold = InScene<GoldBarUI>();
    if (gold && reward.GoldRewardAmount > 0) gold->SetGoldBarFreezeStatus(true);
    LifeBarUI* lives = InScene<LifeBarUI>();
    if (lives && (reward.LifeRewardAmount > 0 || reward.InfiniteLifeRewardMinutes > 0))
        lives->SetLifeBarFreezeStatus(true);
}

void QuestButtonUI::OnPopupClose() {
    Arrange();
    // Emptying the member as it is read means a reward is played once. If the popup closes without
    // an opened chest, there is nothing here and the method stops after arranging the button.
    const std::optional<ItemRewards> reward = std::exchange(_claimedChestReward, std::nullopt);
    if (!reward) return;
    if (GoldBarUI* gold = InScene<GoldBarUI>(); gold && reward->GoldRewardAmount > 0)
        gold->CollectCoin(reward->GoldRewardAmount);
    if (LifeBarUI* lives = InScene<LifeBarUI>()) {
        if (reward->LifeRewardAmount > 0) lives->CollectLife(reward->LifeRewardAmount);
        if (reward->InfiniteLifeRewardMinutes > 0) lives->CollectInfiniteLife(reward->InfiniteLifeRewardMinutes);
    }
}

}  // namespace tandix
