/*
 * Builds one step's card, fills it with the step's number, goods and claim text, and plays its
 * animations. InitializeEndlessTreasureRewardItem() resets the card completely before filling it,
 * and it relies on the widgets that BuildLayout() has bound. The paid and the chest card keep this
 * frame and replace parts of it: the claim button, the reward area and the steps that fill them.
 * Each Start...Sequence() kills its own predecessor and returns the new sequence, so a caller can
 * wait for it. Taps reach the callback only while _isClaimInteractable is set.
 */
#include "events/endless_treasure/EndlessTreasureRewardItem.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/rewards/RewardRow.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {
namespace {

// Also taken off the card's width in BuildLayout(), so a wider button makes the reward well
// narrower.
constexpr float ClaimButtonWidth = 250;
constexpr float SlotPicture = 100;
constexpr const char* UnlockPicture = "🔓";

Color Shade(Color color, float amount) {
    // Black takes over the colour's own alpha, so only the brightness changes. An amount of 0.6
    // leaves 40% of each channel: 0.5 becomes 0.2.
    return Lerp(color, Color::Black().WithAlpha(color.a), amount);
}

Color Tint(Color color, float amount) {
    // The counterpart of Shade(), again with the alpha kept. An amount of 0.25 goes a quarter of
    // the way to white: 0.6 becomes 0.7.
    return Lerp(color, Color::White().WithAlpha(color.a), amount);
}

/// A glossy plate in the card's colour.
PanelStyle CardStyle(Color color) {
    // Everything is derived from the one colour, so blending that colour in StartColorSequence()
    // carries the outline and the lip along with the fill.
    return {.fill = {Tint(color, 0.25f), color},
            .radius = 56,
            .outlineColor = Shade(color, 0.6f),
            .outline = 5,
            .lipColor = Shade(color, 0.35f),
            .lip = 16,
            .gloss = 0.35f,
            .rimLight = 0.6f,
            .shadow = 18};
}

PanelStyle WellStyle(Color color) {
    return {.fill = {color, Tint(color, 0.08f)}, .radius = 40, .sunken = 0.7f};
}

}  // namespace

// Layout

Ui BaseEndlessTreasureRewardItem::Slot(const char* picture, Handle<Widget>& slot, Handle<LabelWidget>& text) {
    return Column({Picture(picture).Size(SlotPicture), Label("", Theme::Amount.Sized(44)).SingleLine().Bind(text)})
        .Gap(2)
        .Bind(slot);
}

Ui BaseEndlessTreasureRewardItem::RewardArea(Ui slots) {
    // The plain card shows its slots directly; the chest card has its own version, which puts them
    // into a bubble.
    return slots;
}

Ui BaseEndlessTreasureRewardItem::ClaimButton(Handle<ButtonWidget>& button) {
    // The button must be bound to the handle passed in, since the layout, the reset and the
    // success sequence all work through it. The paid card's version keeps to this as well.
    return Button("Free")
        .Width(ClaimButtonWidth)
        .Shine()
        .OnTap(this, &BaseEndlessTreasureRewardItem::OnClaimEndlessTreasureRewardItemClicked)
        .Bind(button);
}

void BaseEndlessTreasureRewardItem::BuildLayout() {
    UiList slots = {Slot(Icon::Coin, _goldSlot, _goldText), Slot(LifePicture(true), _lifeSlot, _lifeText)};
    for (int i = 0; i < BoosterSlots; ++i) {
        // Slot i stands for booster type i + 1, so slot 0 holds type 1. ArrangeRewardUI()
        // subtracts the 1 again; the two have to agree.
        slots.push_back(Slot(BoosterPicture(static_cast<PowerUpTypes>(i + 1)), _boosterSlots[i], _boosterTexts[i]));
    }
    const float wellWidth = CardSize.x - ClaimButtonWidth - 96;
    const UiList card = {
        Panel(CardStyle(Theme::Orange.base)).Fill().Bind(_background),
        Row({Label("", Theme::Heading.Sized(52)).SingleLine().Bind(_stepText),
             Label("", Theme::Heading.Sized(52)).SingleLine().Bind(_descriptionText)})
            .Gap(18)
            .At(Anchor::TopLeft, 44, -26),
        Panel(WellStyle(Theme::Orange.dark), {RewardArea(Row(slots).Gap(8))})
            .Size(wellWidth, CardSize.y - 150)
            .At(Anchor::BottomLeft, 30, 40)
            .Bind(_rewardBackground),
        Stack({
                  ClaimButton(_claimButton),
                  Particles().NoInput().Bind(_lockParticle),
                  Picture(Icon::Lock).Size(120).At(Anchor::TopRight, 40, 56).NoInput().Bind(_lockImage),
                  Picture(UnlockPicture).Size(120).At(Anchor::TopRight, 40, 56).NoInput().Bind(_unlockImage),
                  Particles().NoInput().Bind(_tickParticle),
                  Picture(Icon::CheckGreen).Size(200).NoInput().Bind(_tickBox),
              })
            .Size(ClaimButtonWidth, 300)
            .At(Anchor::Right, -34, -20),
    };
    Add(Stack(card).Size(CardSize.x, CardSize.y).Bind(_cardRoot));
    // Can be taken only now, because _claimButton is bound by the layout above. It points into the
    // button and is valid only as long as the button is.
    _claimText = &_claimButton->CaptionLabel();
}

// Set-up

void BaseEndlessTreasureRewardItem::InitializeEndlessTreasureRewardItem(
    int rewardIndex, const EndlessTreasureReward& endlessTreasureReward, const std::string& claimText, bool isLocked,
    ClickCallback onClaimEndlessTreasureRewardItemClicked, Vec2 anchoredPosition, float localScale,
    Color backgroundColor, Color rewardBackgroundColor) {
    // Comes first because it sets RewardIndex back to 0, drops the old callback and stops
    // sequences that would go on moving the card.
    InitializeVariables();
    // Has to be set before ArrangeAppropriateUI(), since the paid card's UpdateClaimText() looks
    // up the price by this number.
    RewardIndex = rewardIndex;
    SetOffset(anchoredPosition);
    SetScale(localScale);
    UpdateColor(backgroundColor, rewardBackgroundColor);
    _onClicked = std::move(onClaimEndlessTreasureRewardItemClicked);
    GetNode().name = fmt::format("step-{}", rewardIndex);
    _claimButton->SetWidgetName(fmt::format("claim-step-{}", rewardIndex));
    // The reset hides all reward slots and shows the lock; the two calls after it then show just
    // what this step needs. In another order the reset would wipe out their work.
    ResetUI();
    ArrangeAppropriateUI(rewardIndex, claimText, isLocked);
    ArrangeRewardUI(endlessTreasureReward);
}

void BaseEndlessTreasureRewardItem::InitializeVariables() {
    RewardIndex = 0;
    StopAllSequences();
    _onClicked = {};
}

void BaseEndlessTreasureRewardItem::ResetUI() {
    _cardRoot->SetVisible(true);
    _cardRoot->SetScale(1);
    _tickBox->SetVisible(false);
    // The starting sizes of the animations: the tick grows from here to 1 in
    // StartSuccessSequence(), and the lock from 0.92 to 1 in StartLockSequence().
    _tickBox->SetScale(0.001f);
    _lockImage->SetVisible(true);
    _lockImage->SetScale(0.92f);
    _unlockImage->SetVisible(false);
    _unlockImage->SetAlpha(1);
    _claimText->SetText("Free");
    _descriptionText->SetAlpha(1);
    _stepText->SetAlpha(1);
    _claimButton->SetVisible(true);
    // A fresh card takes no taps; its owner switches it on when the column is at rest.
    UpdateClaimButton(false);
    _claimButton->SetScale(1);
    _tickParticle->SetVisible(false);
    _lockParticle->SetVisible(true);
    _goldSlot->SetVisible(false);
    _lifeSlot->SetVisible(false);
    for (const Handle<Widget>& slot : _boosterSlots) slot->SetVisible(false);
}

void BaseEndlessTreasureRewardItem::ArrangeAppropriateUI(int rewardIndex, const std::string& claimText, bool isLocked) {
    _stepText->SetText(fmt::format("Step {}", rewardIndex));
    _descriptionText->SetText(Description());
    UpdateClaimText(claimText);
    // The picture's visibility is itself the locked state: IsLocked() reads it back, and no
    // separate flag is kept.
    _lockImage->SetVisible(isLocked);
}

void BaseEndlessTreasureRewardItem::ArrangeRewardUI(const EndlessTreasureReward& endlessTreasureReward) {
    // An amount of 0 leaves its slot hidden, as the reset has left it.
    if (endlessTreasureReward.GoldRewardAmount > 0) {
        _goldSlot->SetVisible(true);
        _goldText->SetText(fmt::format("{}", endlessTreasureReward.GoldRewardAmount));
    }
    if (endlessTreasureReward.InfiniteLifeRewardMinutes > 0) {
        _lifeSlot->SetVisible(true);
        _lifeText->SetText(TimeController::GetPrettyTimeText(endlessTreasureReward.InfiniteLifeRewardMinutes * 60));
    }
    for (const PowerUpDTO& powerUp : endlessTreasureReward.PowerUpRewardList) {
        // Type 3 goes to slot 2. A type without a slot is passed over, which keeps the index
        // within the arrays. If a type is listed twice, the later amount replaces the earlier one;
        // they are not added up.
        const int slot = static_cast<int>(powerUp.powerUpType) - 1;
        if (slot < 0 || slot >= BoosterSlots) continue;
        _boosterSlots[slot]->SetVisible(true);
        _boosterTexts[slot]->SetText(fmt::format("+{}", powerUp.powerUpAmount));
    }
}

void BaseEndlessTreasureRewardItem::UpdateClaimText(const std::string& claimText) {
    _claimText->SetText(claimText);
}

// The button keeps its colour while the column moves, and ignores taps until then.
void BaseEndlessTreasureRewardItem::UpdateClaimButton(bool interactableStatus) {
    _isClaimInteractable = interactableStatus;
}

void BaseEndlessTreasureRewardItem::UpdateColor(Color backgroundColor, Color rewardBackgroundColor) {
    // The colours are kept as well as applied, because StartColorSequence() takes them as its
    // starting point.
    _backgroundColor = backgroundColor;
    _rewardBackgroundColor = rewardBackgroundColor;
    ApplyColors();
}

void BaseEndlessTreasureRewardItem::ApplyColors() {
    _background->SetStyle(CardStyle(_backgroundColor));
    _rewardBackground->SetStyle(WellStyle(_rewardBackgroundColor));
}

bool BaseEndlessTreasureRewardItem::IsLocked() const {
    return _lockImage->IsVisible();
}

void BaseEndlessTreasureRewardItem::OnClaimEndlessTreasureRewardItemClicked() {
    // The card passes itself, so that one callback can serve all cards and tell them apart by
    // RewardIndex.
    if (_isClaimInteractable && _onClicked) _onClicked(*this);
}

// Sequences, each timed from its own start

Sequence BaseEndlessTreasureRewardItem::StartShowSequence(float delay, Action onShowSequenceComplete) {
    _showSequence.Kill();
    _cardRoot->SetVisible(true);
    // Scales the card's own node, which a card coming in at the bottom was given at 0.001.
    // StartHideSequence() scales _cardRoot inside it instead, so growing and shrinking work on
    // separate scales.
    _showSequence = NewSequence().Insert(delay, GetNode().TweenScale(1, 0.4f).Ease(Ease::OutQuad));
    _showSequence.OnComplete(std::move(onShowSequenceComplete));
    return _showSequence;
}

Sequence BaseEndlessTreasureRewardItem::StartHideSequence(float delay, Action onHideSequenceComplete) {
    _hideSequence.Kill();
    // Hidden only after the shrinking, which ends 0.4 s after the delay. The card itself remains
    // and is not removed here.
    _hideSequence = NewSequence()
                        .Insert(delay, _cardRoot->GetNode().TweenScale(0.001f, 0.4f).Ease(Ease::InQuad))
                        .AppendCallback([this] { _cardRoot->SetVisible(false); });
    _hideSequence.OnComplete(std::move(onHideSequenceComplete));
    return _hideSequence;
}

Sequence BaseEndlessTreasureRewardItem::StartShiftSequence(Vec2 shiftAnchoredPosition, float delay,
                                                           Action onShiftSequenceComplete) {
    _shiftSequence.Kill();
    // The tween moves the node; the callback then sets the target as the widget's offset, the same
    // value that set-up writes, so the card ends exactly there.
    _shiftSequence =
        NewSequence()
            .Insert(delay, GetNode().TweenLocalMove(Vec3(shiftAnchoredPosition, 0), 0.4f).Ease(Ease::OutQuad))
            .AppendCallback([this, shiftAnchoredPosition] { SetOffset(shiftAnchoredPosition); });
    _shiftSequence.OnComplete(std::move(onShiftSequenceComplete));
    return _shiftSequence;
}

Sequence BaseEndlessTreasureRewardItem::StartColorSequence(Color backgroundColor, Color rewardBackgroundColor,
                                                           float delay, Action onColorSequenceComplete) {
    _colorSequence.Kill();
    // Copied before the blend starts, because each step of it overwrites the two fields. Reading
    // them inside the lambda would blend from an already blended colour. If the sequence is killed
    // halfway, the fields hold the colour shown, and the next one goes on from there.
    const Color fromBackground = _backgroundColor, fromReward = _rewardBackgroundColor;
    const auto blend = [=, this](float t) {
        _backgroundColor = Lerp(fromBackground, backgroundColor, t);
        _rewardBackgroundColor = Lerp(fromReward, rewardBackgroundColor, t);
        ApplyColors();
    };
    // The last callback writes the exact target colours, whatever value the animation's last step
    // had.
    _colorSequence =
        NewSequence().Insert(delay, Animate(0.0f, 1.0f, 0.4f, blend).Ease(Ease::Linear)).AppendCallback([=, this] {
            UpdateColor(backgroundColor, rewardBackgroundColor);
        });
    _colorSequence.OnComplete(std::move(onColorSequenceComplete));
    return _colorSequence;
}

Sequence BaseEndlessTreasureRewardItem::StartLockSequence(float delay, Action onPrepareForClaimSequence) {
    _lockSequence.Kill();
    // With a delay of 0.2 the burst and the lock's growth start at 0.2 s, the open lock takes its
    // place at 0.4 s, fades from 0.8 s and is hidden at 1.0 s. IsLocked() therefore turns false at
    // 0.4 s, well before the sequence ends.
    _lockSequence = NewSequence()
                        .InsertCallback(delay,
                                        [this] {
                                            _lockParticle->SetVisible(true);
                                            // The lock's place is worked out when the burst fires,
                                            // in the coordinates of the particle widget, so the
                                            // particles start at the lock and not at the centre of
                                            // the button.
                                            _lockParticle->Burst(_lockImage->PositionIn(*_lockParticle), 18, 200);
                                        })
                        .Insert(delay, _lockImage->GetNode().TweenScale(1, 0.2f).Ease(Ease::InQuad))
                        .InsertCallback(delay + 0.2f,
                                        [this] {
                                            _lockImage->SetVisible(false);
                                            _unlockImage->SetVisible(true);
                                            _unlockImage->SetAlpha(1);
                                        })
                        .Insert(delay + 0.6f, _unlockImage->TweenAlpha(0, 0.2f).Ease(Ease::Linear))
                        .AppendCallback([this] { _unlockImage->SetVisible(false); });
    _lockSequence.OnComplete(std::move(onPrepareForClaimSequence));
    return _lockSequence;
}

Sequence BaseEndlessTreasureRewardItem::StartSuccessSequence(float delay, Action onSuccessSequenceComplete) {
    _successSequence.Kill();
    // With no delay the button shrinks from 0 to 0.4 s while the description fades during the
    // second half of that time. At 0.4 s both are hidden and the tick grows in their place until
    // 0.8 s, with the burst at 0.56 s, while it is still growing.
    _successSequence = NewSequence()
                           .Insert(delay, _claimButton->GetNode().TweenScale(0.001f, 0.4f).Ease(Ease::InBack))
                           .Insert(delay + 0.2f, _descriptionText->TweenAlpha(0, 0.2f).Ease(Ease::Linear))
                           .InsertCallback(delay + 0.4f,
                                           [this] {
                                               _claimButton->SetVisible(false);
                                               _descriptionText->SetVisible(false);
                                               _tickBox->SetVisible(true);
                                           })
                           .Insert(delay + 0.4f, _tickBox->GetNode().TweenScale(1, 0.4f).Ease(Ease::OutBack))
                           .InsertCallback(delay + 0.56f,
                                           [this] {
                                               _tickParticle->SetVisible(true);
                                               _tickParticle->Burst(Vec2(0), 24, 260);
                                           })
                           .InsertCallback(delay + 0.8f, [] {});
    _successSequence.OnComplete(std::move(onSuccessSequenceComplete));
    return _successSequence;
}

// All six: a sequence left running would go on driving a card that is gone.
void BaseEndlessTreasureRewardItem::StopAllSequences() {
    // A further sequence member would have to be added to this list. The chest card's _peekTween
    // is not in it and is killed in that card's ResetUI().
    for (Sequence* sequence :
         {&_showSequence, &_hideSequence, &_lockSequence, &_shiftSequence, &_colorSequence, &_successSequence}) {
        sequence->Kill();
    }
}

// The paid card

Ui InAppEndlessTreasureRewardItem::ClaimButton(Handle<ButtonWidget>& button) {
    // The product is only a default here; the step is not known until ArrangeAppropriateUI() sets
    // the real one.
    return PriceButton(ProductTypes{}, &_buyButton)
        .Width(ClaimButtonWidth)
        .Shine()
        .OnTap(this, &InAppEndlessTreasureRewardItem::OnClaimEndlessTreasureRewardItemClicked)
        .Bind(button);
}

void InAppEndlessTreasureRewardItem::ArrangeAppropriateUI(int rewardIndex, const std::string& claimText,
                                                          bool isLocked) {
    // The product is set before the base call, since that call goes on to the claim text, which is
    // written onto this button.
    _buyButton->SetProduct(
        Controllers().EndlessTreasureController->GetAppropriateProductTypeFromEndlessTreasureRewardIndex(rewardIndex));
    BaseEndlessTreasureRewardItem::ArrangeAppropriateUI(rewardIndex, claimText, isLocked);
}

// The store's price is the button's own, and it follows the store; any other text stands in its place.
void InAppEndlessTreasureRewardItem::UpdateClaimText(const std::string& claimText) {
    // The price is asked for again and compared with the text, so the caller need not say whether
    // it passes a price or a word such as "Claim".
    const std::string price = Controllers().EndlessTreasureController->GetAppropriateEndlessTreasurePrice(RewardIndex);
    _buyButton->SetCaption(claimText == price ? "" : claimText);
}

// The chest card

Ui ChestEndlessTreasureRewardItem::RewardArea(Ui slots) {
    // The slots are the same as on the other cards but sit in a bubble over the chest. The bubble
    // takes no input, so it does not catch taps meant for what lies under it.
    return Stack({
                     Picture(Icon::Chest).Size(250).Bind(_chestImage),
                     IconButton(Icon::Question)
                         .Size(120)
                         .At(Anchor::BottomRight, -16, 16)
                         .OnTap(this, &ChestEndlessTreasureRewardItem::OnOpenChestRewardContentButtonClicked)
                         .Bind(_peekButton),
                     Panel(Theme::BubblePanel, {std::move(slots)}).Padding({24, 14}).NoInput().Bind(_chestContent),
                 })
        .Fill();
}

void ChestEndlessTreasureRewardItem::ResetUI() {
    BaseEndlessTreasureRewardItem::ResetUI();
    // Killed before the scale is set back, or a tween still running would go on enlarging the
    // bubble that is being hidden.
    _peekTween.Kill();
    _chestContent->SetVisible(false);
    _chestContent->SetScale(0.001f);
    _peekButton->SetInteractable(true);
}

void ChestEndlessTreasureRewardItem::ArrangeAppropriateUI(int rewardIndex, const std::string& claimText,
                                                          bool isLocked) {
    BaseEndlessTreasureRewardItem::ArrangeAppropriateUI(rewardIndex, claimText, isLocked);
    // Set after the base call and for each step anew, as the layout only puts a general chest
    // picture there.
    _chestImage->SetImage(
        Controllers().EndlessTreasureController->GetAppropriateEndlessTreasureChestCloseSprite(rewardIndex));
    _peekButton->SetWidgetName(fmt::format("peek-step-{}", rewardIndex));
}

void ChestEndlessTreasureRewardItem::OnOpenChestRewardContentButtonClicked() {
    // The peek works once: the button stays off and the bubble stays open until ResetUI() puts
    // both back.
    _peekButton->SetInteractable(false);
    _chestContent->SetVisible(true);
    _peekTween = _chestContent->GetNode().TweenScale(1, 0.2f).Ease(Ease::OutBack);
}

}  // namespace tandix
