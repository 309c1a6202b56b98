/*
 * Runs a popup with a column of up to three step cards, from the tap on the top card to the
 * column's move up by one step. A tap leads to Claim(), directly or by way of the store; an OK
 * answer opens the reward panel, and collecting there starts AdvanceColumn().
 * _endlessTreasureClaimRewardIndex names the step on offer and changes only in ArrangePopup() and
 * AdvanceColumn(), so the handlers in between all mean the same step. BuildLayout() has to bind
 * the widgets before ArrangePopup() uses them. Store events and claim answers can arrive late, so
 * several handlers test IsPopupClosed() first.
 */
#include "events/endless_treasure/EndlessTreasurePopup.h"

#include <cmath>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardRow.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "events/endless_treasure/EndlessTreasurePopupArgs.h"
#include "events/endless_treasure/EndlessTreasureRewardItem.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/EndlessTreasureSteps.h"
#include "player/network/wire/RewardRecords.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

// The colours of the three places of the column: the step on offer, the next, and every later one.
constexpr Color FirstBackground{0.9333334f, 0.7254902f, 0.09803922f, 1}, FirstReward{0.3098039f, 0.2f, 0.04705883f, 1};
constexpr Color SecondBackground{0.4941177f, 0.3058824f, 0.6431373f, 1},
    SecondReward{0.2313726f, 0.1137255f, 0.3294118f, 1};
constexpr Color ThirdBackground{0.8627452f, 0.345098f, 0, 1}, ThirdReward{0.3803922f, 0.1529412f, 0, 1};

constexpr float ToastHeight = -80, ToastRise = 30;
// What a bought step that the backend has not counted yet offers in place of its price.
constexpr const char* OwedClaimText = "Claim";

EndlessTreasureController& Treasure() {
    return *Controllers().EndlessTreasureController;
}

// The reward panel's row is built from ItemRewards, so the goods are handed over field by field. A
// further kind of reward would have to be added here and in the count of GetRewardsRowScale().
ItemRewards AsItemRewards(const EndlessTreasureReward& reward) {
    return {reward.GoldRewardAmount, reward.InfiniteLifeRewardMinutes, reward.PowerUpRewardList};
}

void Toast(const char* text) {
    Controllers().InformationTextController->ShowInfoText(text, ToastHeight, ToastRise, false);
}

}  // namespace

// With step 4 on offer, step 4 gets the first colour, step 5 the second and step 6 the third. Any
// other index also falls through to the third, so a card coming in at the bottom needs no case of
// its own.
Color EndlessTreasurePopup::GetAppropriateBackgroundColor(int rewardIndex, int claimRewardIndex) {
    if (rewardIndex == claimRewardIndex) return FirstBackground;
    if (rewardIndex == claimRewardIndex + 1) return SecondBackground;
    return ThirdBackground;
}

// Branches exactly as GetAppropriateBackgroundColor() does; the two must stay in step, or a card's
// plate and the well inside it would show the colours of different places.
Color EndlessTreasurePopup::GetAppropriateRewardBackgroundColor(int rewardIndex, int claimRewardIndex) {
    if (rewardIndex == claimRewardIndex) return FirstReward;
    if (rewardIndex == claimRewardIndex + 1) return SecondReward;
    return ThirdReward;
}

// Every booster entry counts for the row's size, also one of none.
float EndlessTreasurePopup::GetRewardsRowScale(const EndlessTreasureReward& reward) {
    // Each comparison adds 0 or 1. A reward of 500 gold, no infinite lives and two booster entries
    // counts 1 + 0 + 2 = 3, and that count alone decides the scale.
    const int count = (reward.GoldRewardAmount > 0) + (reward.InfiniteLifeRewardMinutes > 0) +
                      static_cast<int>(reward.PowerUpRewardList.size());
    return CalculateRewardsParentScaleFromTotalRewardCount(count);
}

// Layout

void EndlessTreasurePopup::BuildLayout() {
    const UiList header = {
        Panel(Theme::Orange.Plate(32, 10), {Label("Endless Treasure", Theme::Orange.Text(50)).SingleLine()})
            .Padding({32, 10, 32, 20}),
        Pill({Picture(Icon::Clock).Size(52), Label("", Theme::Small.Sized(42)).SingleLine().Bind(_countdownText)})
            .Padding({14, 8, 24, 8}),
        Spacer(),
        CloseButton().OnTap(this, &EndlessTreasurePopup::OnCloseButtonClicked),
    };
    // The goods sit in nested stacks: _rewardContent is moved and faded as a whole, while
    // _rewardsRow inside it is refilled and scaled, so the two animations do not disturb each
    // other. The button holder is scaled by 1 / 0.35, about 2.86, so a button that has grown to
    // 0.35 is drawn at its full size.
    const UiList rewardPanel = {
        Dimmer(Theme::Dim.WithAlpha(0.88f)).Cover(),
        Particles().Cover().NoInput().Bind(_rewardParticles),
        Column({
                   Label("", Theme::Title.Sized(84)).SingleLine().Bind(_rewardTitle),
                   Stack({
                             Rays(820).NoInput(),
                             Picture(Icon::Chest).Size(380).Bind(_rewardChestImage),
                             Stack({Panel(Theme::BubblePanel, {Stack().Bind(_rewardsRow)}).Padding({30, 20})})
                                 .Bind(_rewardContent),
                         })
                       .Size(900, 860),
                   // The buttons are drawn at their rest scale inside a holder that makes up for it.
                   Stack({Stack({
                                    Button("Open", Theme::Secondary)
                                        .Named("open-chest")
                                        .Width(420)
                                        .Shine()
                                        .OnTap(this, &EndlessTreasurePopup::OnOpenEndlessTreasureChestButtonClicked)
                                        .Bind(_openChestButton),
                                    Button("Collect")
                                        .Named("collect")
                                        .Width(420)
                                        .Shine()
                                        .OnTap(this, &EndlessTreasurePopup::OnClaimEndlessTreasureRewardButtonClicked)
                                        .Bind(_collectButton),
                                })
                              .Size(460, 180)
                              .Scale(1 / ButtonRestScale)})
                       .Size(460, 180),
               })
            .Gap(40)
            .Pin(Anchor::Center),
    };
    // The chain is a place of its own: its header stands where the menu's top bar is, which must not show through.
    const UiList layers = {
        Ground().Cover(),
        Column({Row(header).Gap(18).Padding({30, 0}).FillWidth(),
                Stack().Size(ColumnSize.x, ColumnSize.y).Masked().Bind(_cardContainer)})
            .Gap(16)
            .Padding({0, 24, 0, 20})
            .Fill()
            .Bind(_body),
        Stack(rewardPanel).Cover().Hidden().Bind(_rewardPanel),
        Stack({Dimmer(Theme::Dim.WithAlpha(0.3f)).Cover(), Spinner().Size(140)}).Cover().Hidden().Bind(_preloader),
    };
    // The reward panel and the preloader are siblings of _body, not children, so switching off the
    // input of _body in SetPreloader() leaves the panel's own buttons alone.
    Add(Stack(layers).Fill());
}

// Start

void EndlessTreasurePopup::ArrangePopup() {
    const EndlessTreasurePopupArgs& args = Args<EndlessTreasurePopupArgs>();
    // Everything left from an earlier showing is reset before the cards are made: the purchase
    // flag, the remembered reward, the chest sequence and the countdown. The index has to be read
    // first, because CreateCards() builds the column from it.
    _endlessTreasureClaimRewardIndex = args.EndlessTreasureClaimRewardIndex;
    _isPurchaseStarted = false;
    _earnedEndlessTreasureReward = {};
    _chestOpenSequence.Kill();
    _countdown.Stop();

    SetPreloader(false);
    _rewardPanel->SetVisible(false);
    CreateCards();
    // A new card ignores taps until told otherwise, so this must follow CreateCards(). Locked
    // cards are switched on too: their taps are answered with the "Claim previous first!" toast.
    SetClaimButtons(true);
    // Written once by hand, so that the label shows the time left without depending on when the
    // first tick comes.
    WriteCountdown();
    _countdown = Run(RunCountdown());

    PurchaseController& purchases = *Controllers().PurchaseController;
    // Subscribed last, once the cards and the preloader that the handlers work on are in place.
    // OnDestroy() takes off these same four events; one added here has to be added there.
    purchases.OnPurchaseInitialized.Add(this, &EndlessTreasurePopup::UpdatePriceTexts);
    purchases.OnPurchaseItemStarted.Add(this, &EndlessTreasurePopup::OnPurchaseItemStarted);
    purchases.OnPurchaseItemSucceed.Add(this, &EndlessTreasurePopup::OnPurchaseItemSucceed);
    purchases.OnPurchaseItemFailed.Add(this, &EndlessTreasurePopup::OnPurchaseItemFailed);
}

void EndlessTreasurePopup::OnDestroy() {
    // The controllers may already be gone when the popup is destroyed, so the purchase events are
    // touched only while the manager exists.
    if (ControllerManager::Instance()) {
        PurchaseController& purchases = *Controllers().PurchaseController;
        for (EventBase* event :
             std::initializer_list<EventBase*>{&purchases.OnPurchaseInitialized, &purchases.OnPurchaseItemStarted,
                                               &purchases.OnPurchaseItemSucceed, &purchases.OnPurchaseItemFailed}) {
            event->RemoveAll(this);
        }
    }
    // Killed without being completed: the sequence's callback would otherwise work on widgets of a
    // popup that is being taken down.
    StopChestOpenSequence(false);
    Popup::OnDestroy();
}

std::string EndlessTreasurePopup::ClaimTextOf(int rewardIndex) const {
    // An owed step is paid for already, so it must not show a price again. Owed is tested first
    // for that reason.
    if (Treasure().IsEndlessTreasurePaidRewardOwed(rewardIndex)) return OwedClaimText;
    return Treasure().GetAppropriateEndlessTreasurePrice(rewardIndex);
}

void EndlessTreasurePopup::CreateCards() {
    // The old cards go before the list is cleared, as the list is what the popup finds them by. It
    // can also hold collected cards, which AdvanceColumn() hides but does not remove.
    for (const Handle<BaseEndlessTreasureRewardItem>& card : _instantiatedEndlessTreasureRewardItems) {
        if (card) card->Remove();
    }
    _instantiatedEndlessTreasureRewardItems.clear();
    const int first = _endlessTreasureClaimRewardIndex;
    // At most three cards, which is also the length of the positions array, and none beyond the
    // last step. An offer of 4 gives steps 4, 5 and 6 if there are that many; an offer equal to
    // StepCount gives a single card.
    const int last = std::min(first + 2, endless_treasure::StepCount);
    const Vec2 positions[] = {FirstPosition, SecondPosition, ThirdPosition};
    for (int step = first; step <= last; ++step) {
        const int i = step - first;
        // Only the card at i = 0 is unlocked, and each starts at full scale because it is already
        // in its place. AdvanceColumn() passes a tiny scale instead, for a card that has yet to
        // grow.
        CreateCard(step, i != 0, positions[i], 1, GetAppropriateBackgroundColor(step, first),
                   GetAppropriateRewardBackgroundColor(step, first));
    }
}

BaseEndlessTreasureRewardItem* EndlessTreasurePopup::CreateCard(int rewardIndex, bool isLocked, Vec2 position,
                                                                float scale, Color color, Color rewardColor) {
    BaseEndlessTreasureRewardItem* card = nullptr;
    // The paid test comes before the chest test, so a step that is both gets the card with the
    // price button.
    if (Treasure().IsInAppEndlessTreasureReward(rewardIndex)) {
        card = _cardContainer->Add(View<InAppEndlessTreasureRewardItem>());
    } else if (Treasure().IsChestEndlessTreasureReward(rewardIndex)) {
        card = _cardContainer->Add(View<ChestEndlessTreasureRewardItem>());
    } else {
        card = _cardContainer->Add(View<BasicEndlessTreasureRewardItem>());
    }
    // The click callback hands the card back to the popup, which then goes by its RewardIndex. The
    // claim button is still off when this returns; the caller switches it on with
    // SetClaimButtons() once the column is at rest.
    card->InitializeEndlessTreasureRewardItem(
        rewardIndex, Treasure().GetAppropriateEndlessTreasureReward(rewardIndex), ClaimTextOf(rewardIndex), isLocked,
        {this, &EndlessTreasurePopup::OnClaimEndlessTreasureRewardItemClicked}, position, scale, color, rewardColor);
    card->SetVisible(true);
    _instantiatedEndlessTreasureRewardItems.emplace_back(card);
    return card;
}

BaseEndlessTreasureRewardItem* EndlessTreasurePopup::FindCard(int rewardIndex) const {
    // Found by step number and not by place in the list, since collected cards stay at the front
    // of it. With no such card the result is null, which AdvanceColumn() reads as the column
    // having no such step.
    for (const Handle<BaseEndlessTreasureRewardItem>& card : _instantiatedEndlessTreasureRewardItems) {
        if (card && card->RewardIndex == rewardIndex) return card.Get();
    }
    return nullptr;
}

void EndlessTreasurePopup::SetClaimButtons(bool interactable) {
    for (const Handle<BaseEndlessTreasureRewardItem>& card : _instantiatedEndlessTreasureRewardItems) {
        if (card) card->UpdateClaimButton(interactable);
    }
}

void EndlessTreasurePopup::UpdatePriceTexts() {
    for (const Handle<BaseEndlessTreasureRewardItem>& card : _instantiatedEndlessTreasureRewardItems) {
        // Asks for the text anew for each card, so a price that arrives with the store and a step
        // that has become owed both show up through the same call.
        if (card) card->UpdateClaimText(ClaimTextOf(card->RewardIndex));
    }
}

void EndlessTreasurePopup::SetPreloader(bool shown) {
    // The two go together: the spinner shows that something is under way, and the column below
    // takes no input, so a second claim cannot be tapped meanwhile.
    _preloader->SetVisible(shown);
    _body->SetInteractable(!shown);
}

bool EndlessTreasurePopup::IsPreloaderShown() const {
    return _preloader->IsVisible();
}

bool EndlessTreasurePopup::IsBusy() const {
    return _preloader->IsVisible() || !_body->IsInteractable();
}

// The countdown: on the second of real time, whatever the game's time scale.

Task EndlessTreasurePopup::RunCountdown() {
    // The label is written before the finish is tested, so the tick on which the treasure ends
    // still shows its final time. The result is false from then on.
    return EveryRealSecond([this] {
        WriteCountdown();
        return !Treasure().IsEndlessTreasureFinished();
    });
}

void EndlessTreasurePopup::WriteCountdown() {
    _countdownText->SetText(
        TimeController::GetPrettyTimeTextAlternate(Treasure().GetRemainingTimestampToEndlessTreasureFinish(), true));
}

void EndlessTreasurePopup::StopEndlessTreasureTimerCoroutine() {
    _countdown.Stop();
}

// Claiming and buying

void EndlessTreasurePopup::OnClaimEndlessTreasureRewardItemClicked(BaseEndlessTreasureRewardItem& item) {
    PlayClickButtonAudio();
    // Any card but the one on offer ends here, before the remembered reward is overwritten.
    if (item.RewardIndex != _endlessTreasureClaimRewardIndex) return Toast("Claim previous first!");

    // Remembered now because the reward is needed again after the network's answer, for the reward
    // panel and for the success callback on collecting.
    _earnedEndlessTreasureReward = Treasure().GetAppropriateEndlessTreasureReward(item.RewardIndex);
    NetworkController& network = *Controllers().NetworkController;
    if (!network.IsNetworkConnected()) {
        MessagePopupArgs message{.Message = network.IsNetworkConnected() ? "Server Error!\nTry Again Later"
                                                                         : "No Connection!"};
        // Handed on, so that whoever follows this popup hears that it has gone.
        message.OnPopupClose = Args().OnPopupClose;
        // The message is captured by value and the callback is marked Unowned, because it runs
        // when this popup is being closed and must not depend on it.
        Popups().CloseActivePopup(false, {Unowned, [message] { Popups().ShowMessagePopup(message); }});
        return;
    }
    const int step = _endlessTreasureClaimRewardIndex;
    SetPreloader(true);
    // A paid step that is owed skips the store and goes to Claim() like a free one, so the player
    // is not charged twice for it.
    if (Treasure().IsInAppEndlessTreasureReward(step) && !Treasure().IsEndlessTreasurePaidRewardOwed(step)) {
        // The flag is cleared so that, after BuyProduct() returns, it tells whether this very call
        // reported a start through OnPurchaseItemStarted(). The earlier value is kept and put back
        // if not, so that the failure of a purchase already under way is still recognised.
        const bool wasStarted = std::exchange(_isPurchaseStarted, false);
        Controllers().PurchaseController->BuyProduct(
            Treasure().GetAppropriateProductTypeFromEndlessTreasureRewardIndex(step));
        // A store that refused at once (not ready, no token, another purchase under way) reports no start, and its
        // failure came before this popup was listening for one.
        if (!_isPurchaseStarted) {
            _isPurchaseStarted = wasStarted;
            // If the preloader is already down, a handler has dealt with the outcome during the
            // call, and a second toast would be wrong.
            if (_preloader->IsVisible()) {
                SetPreloader(false);
                Toast("Please try again later!");
            }
        }
        return;
    }
    Claim();
}

void EndlessTreasurePopup::Claim() {
    // The start is announced before the request goes out, so the listener hears of it before any
    // answer. The index is not advanced here; that waits until the reward has been collected.
    Args<EndlessTreasurePopupArgs>().OnClaimEndlessTreasureStart();
    Treasure().ClaimEndlessTreasure(_endlessTreasureClaimRewardIndex,
                                    {this, &EndlessTreasurePopup::OnClaimEndlessTreasure});
}

void EndlessTreasurePopup::OnPurchaseItemStarted(ProductTypes productType) {
    // The purchase events cover the whole store, so products that do not belong to a step are left
    // out. Otherwise their failure would be treated as this popup's own.
    if (!endless_treasure::IsStepProduct(productType)) return;
    _isPurchaseStarted = true;
    Args<EndlessTreasurePopupArgs>().OnPurchaseEndlessTreasureStart();
}

// Only the product of the step on offer claims it; any other step that was bought waits for its turn.
void EndlessTreasurePopup::OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct&, float, bool,
                                                 const PurchaseReward&, bool) {
    if (IsPopupClosed() || !endless_treasure::IsStepProduct(productType)) return;
    const int step = _endlessTreasureClaimRewardIndex;
    // With step 4 on offer, the product of step 6 ends here: only the texts are renewed, so the
    // card of step 6 reads "Claim" once that step counts as owed. The first test also keeps the
    // product lookup from being asked about a step that is not paid.
    if (!Treasure().IsInAppEndlessTreasureReward(step) ||
        productType != Treasure().GetAppropriateProductTypeFromEndlessTreasureRewardIndex(step)) {
        UpdatePriceTexts();
        return;
    }
    // Set again although the tap has set it, because a purchase can be reported without a tap on
    // this card just before. The preloader is raised for the same reason.
    _earnedEndlessTreasureReward = Treasure().GetAppropriateEndlessTreasureReward(step);
    SetPreloader(true);
    Args<EndlessTreasurePopupArgs>().OnPurchaseEndlessTreasureSuccess(_earnedEndlessTreasureReward);
    Claim();
}

void EndlessTreasurePopup::OnPurchaseItemFailed(PurchaseFailureReason) {
    // The event names no product, so the flag is the sign that a step's purchase was begun.
    // Without it, a failure elsewhere in the store would bring up a toast here.
    if (!_isPurchaseStarted || IsPopupClosed()) return;
    SetPreloader(false);
    Toast("Please try again later!");
    Args<EndlessTreasurePopupArgs>().OnClaimOrPurchaseFail();
}

void EndlessTreasurePopup::OnClaimEndlessTreasure(ReturnCodes returnCode,
                                                  const ClaimEndlessTreasureRewardResponseDTO&) {
    const bool isClosed = IsPopupClosed();
    Controllers().SupportLogController->Log(
        fmt::format("Endless Treasure Claim Response. Return Code: {} - Is Popup Closed: {}", ToString(returnCode),
                    isClosed ? "True" : "False"),
        "EndlessTreasurePopup");
    // The answer is logged either way, but a closed popup must not show its panel or call its
    // listeners.
    if (isClosed) return;
    SetPreloader(false);
    if (returnCode != ReturnCodes::OK) {
        // The listener is told before closing, while the popup and its arguments are still there.
        Args<EndlessTreasurePopupArgs>().OnClaimOrPurchaseFail();
        ClosePopup();
        return;
    }
    ShowRewardUI(_endlessTreasureClaimRewardIndex, _earnedEndlessTreasureReward);
}

// The reward panel

void EndlessTreasurePopup::ShowRewardUI(int rewardIndex, const EndlessTreasureReward& reward) {
    // The panel is used again for every step, so what the last one left has to be undone first:
    // its goods, its buttons, their disabled state and the particles.
    _rewardsRow->Clear();
    _openChestButton->SetVisible(false);
    _openChestButton->SetInteractable(true);
    _collectButton->SetVisible(false);
    _collectButton->SetInteractable(true);
    _rewardChestImage->SetVisible(false);
    _rewardParticles->Stop();
    _rewardsRow->SetScale(1);

    const RewardEntries entries = EventRewardEntries(AsItemRewards(reward));
    _rewardsRow->Add(RewardRow(entries, 200, 5));
    const float rowScale = GetRewardsRowScale(reward);
    const bool isChest = Treasure().IsChestEndlessTreasureReward(rewardIndex);
    _rewardTitle->SetText(isChest ? "A Treasure Chest!" : "You Got");
    // A chest keeps its goods transparent and at offset 160 until it is opened. Any other step
    // shows them at the centre from the start.
    if (isChest) {
        _rewardChestImage->SetImage(Treasure().GetAppropriateEndlessTreasureChestCloseSprite(rewardIndex));
        _rewardChestImage->SetVisible(true);
        _rewardContent->SetOffset(ContentChestStartPosition);
        _rewardContent->SetAlpha(0);
    } else {
        _rewardContent->SetOffset(ContentDefaultPosition);
        _rewardContent->SetAlpha(1);
    }
    _rewardContent->SetVisible(true);
    _rewardPanel->SetVisible(true);
    _rewardPanel->SetAlpha(0);
    // The button appears only when the 0.2 s fade is over, so it cannot be tapped on a
    // half-visible panel. A chest offers "Open" first, any other step "Collect". The row of a
    // chest grows here as well, but stays unseen while _rewardContent has an alpha of 0.
    _rewardPanel->TweenAlpha(1, 0.2f).Ease(Ease::InQuad).OnComplete(this, [this, isChest, rowScale] {
        _rewardParticles->Burst(Vec2(0), 30, 420);
        _rewardsRow->SetScale(0.01f);
        _rewardsRow->GetNode().TweenScale(rowScale, 0.2f).Ease(Ease::OutBack);
        ButtonWidget& button = isChest ? *_openChestButton : *_collectButton;
        button.SetVisible(true);
        button.SetScale(0.01f);
        button.GetNode().TweenScale(ButtonRestScale, 0.2f).Ease(Ease::OutBack);
    });
}

void EndlessTreasurePopup::OnOpenEndlessTreasureChestButtonClicked() {
    PlayClickButtonAudio();
    // Switched off and hidden at once, so that a second tap cannot start the sequence again.
    _openChestButton->SetInteractable(false);
    _openChestButton->SetVisible(false);
    // The index still names the step being collected, as AdvanceColumn() has not run yet; that is
    // what makes the open picture match the closed one.
    _rewardChestImage->SetImage(
        Treasure().GetAppropriateEndlessTreasureChestOpenSprite(_endlessTreasureClaimRewardIndex));
    // The goods fade in over 0.4 s while they rise from 160 to 320 in 0.8 s. "Collect" follows at
    // 1.0 s, when they have come to rest.
    _chestOpenSequence =
        NewSequence()
            .Insert(0, _rewardContent->TweenAlpha(1, 0.4f).Ease(Ease::InQuad))
            .Insert(
                0,
                _rewardContent->GetNode().TweenLocalMove(Vec3(ContentChestTargetPosition, 0), 0.8f).Ease(Ease::OutSine))
            .InsertCallback(1.0f, [this] {
                _collectButton->SetVisible(true);
                _collectButton->SetScale(0.01f);
                _collectButton->GetNode().TweenScale(ButtonRestScale, 0.2f).Ease(Ease::OutBack);
            });
}

void EndlessTreasurePopup::OnClaimEndlessTreasureRewardButtonClicked() {
    // A second tap during the fade would report the reward twice and move the column up by two
    // steps. ShowRewardUI() switches the button on again for the next step.
    if (!_collectButton->IsInteractable()) return;
    PlayClickButtonAudio();
    _collectButton->SetInteractable(false);
    Args<EndlessTreasurePopupArgs>().OnClaimEndlessTreasureSuccess(_earnedEndlessTreasureReward);
    // The panel's fade and the column's move are both started here, and neither waits for the
    // other.
    _rewardPanel->TweenAlpha(0, 0.2f).Ease(Ease::OutQuad).OnComplete(this, [this] { _rewardPanel->SetVisible(false); });
    Run(AdvanceColumn());
}

// The column moves up a step: the collected card is ticked off and goes, the next one takes the first place and
// unlocks, and a new card comes in at the bottom while steps are left.
Task EndlessTreasurePopup::AdvanceColumn() {
    const int offer = _endlessTreasureClaimRewardIndex;
    // With an offer of 4 these are the cards of steps 4, 5 and 6. They are looked up before the
    // index changes, and held as handles because the popup may go during any of the waits below;
    // hence the tests after each co_await.
    const Handle<BaseEndlessTreasureRewardItem> first = FindCard(offer), second = FindCard(offer + 1),
                                                third = FindCard(offer + 2);
    SetClaimButtons(false);
    if (!first) co_return ClosePopup();
    co_await first->StartSuccessSequence(0);
    if (!first) co_return;
    if (!second) {
        // The last step has been collected.
        co_await first->StartHideSequence(0.2f);
        if (!IsPopupClosed()) ClosePopup();
        co_return;
    }
    // Raised only now, when the tick has been shown. From here on the second card's step counts as
    // the one on offer, and the colours below are worked out from the new number.
    const int next = ++_endlessTreasureClaimRewardIndex;
    co_await second->StartColorSequence(GetAppropriateBackgroundColor(next, next),
                                        GetAppropriateRewardBackgroundColor(next, next), 0.4f);
    if (!second) co_return;
    co_await second->StartLockSequence(0.2f);
    if (!first || !second) co_return;
    co_await first->StartHideSequence(0.2f);
    if (!second) co_return;

    // The shifts start at 0.26, 0.3 and 0.34 s and take 0.4 s each, so they end at 0.66, 0.7 and
    // 0.74 s. The variable holds the latest one made, and waiting for it covers the others.
    Tween last = second->StartShiftSequence(FirstPosition, 0.26f);
    if (third) {
        third->StartColorSequence(GetAppropriateBackgroundColor(next + 1, next),
                                  GetAppropriateRewardBackgroundColor(next + 1, next), 0.3f);
        last = third->StartShiftSequence(SecondPosition, 0.3f);
        // With the new offer at 5, the third card is step 6 and step 7 comes in from below. When
        // the third card is already the last step, nothing follows and the column grows shorter.
        if (third->RewardIndex < endless_treasure::StepCount) {
            const int coming = third->RewardIndex + 1;
            BaseEndlessTreasureRewardItem* card =
                CreateCard(coming, true, DefaultPosition, 0.001f, GetAppropriateBackgroundColor(coming, next),
                           GetAppropriateRewardBackgroundColor(coming, next));
            card->StartShowSequence(0.3f);
            last = card->StartShiftSequence(ThirdPosition, 0.34f);
        }
    }
    co_await last;
    // Taps are let through again only when the cards rest in their places; this also switches on
    // the card that has just come in.
    if (!IsPopupClosed()) SetClaimButtons(true);
}

// Closing

void EndlessTreasurePopup::OnCloseButtonClicked() {
    // Ignored while a claim or purchase is under way, so that its answer finds the popup still
    // open. The back button takes the same route and is held to the same rule.
    if (IsClosed() || IsBusy()) return;
    PlayClickButtonAudio();
    ClosePopup();
}

void EndlessTreasurePopup::OnHandleBackButton() {
    OnCloseButtonClicked();
}

}  // namespace tandix
