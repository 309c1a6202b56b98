/*
 * Builds and animates the rows of the battle pass track: tier rows with a free lane, a progress
 * marker and a premium lane, and the bonus bank card. An initialize call stores the state, wipes
 * the widgets back to a neutral look and then runs arrange steps that show what fits; the basic,
 * chest and in-app kinds differ in those steps. Taps leave through callbacks that receive the row
 * itself, and no reward is claimed here. The tier rows' sequences only move and swap widgets, so
 * flags such as IsUnlocked have to be set apart from them.
 */
#include "events/battle_pass/BattlePassRewardItems.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "events/battle_pass/BattlePassController.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Size of a lane's card. The content area inside is 40 smaller each way, so 260 by 160.
constexpr float LaneWidth = 300;
constexpr float LaneHeight = 200;
// Near-zero scale that ticks and claim buttons grow from or shrink to.
constexpr float Tiny = 0.001f;

// The controller has to be registered before a chest row or the bonus bank is initialized, since
// both ask it for sprites or progress.
BattlePassController& Pass() {
    return *Controllers().BattlePassController;
}

PanelStyle MarkerPlate(const Swatch& swatch) {
    // The swatch's plate comes back by value, so the border set below changes this marker only.
    PanelStyle plate = swatch.Plate(999, 8);
    plate.border = 6;
    plate.borderColor = {Theme::White, Theme::Cream.base};
    return plate;
}

// Clears first, so initializing a row again replaces its goods instead of adding to them. An empty
// reward leaves the lane blank. Pictures shrink as entries grow: one is drawn at 110, two at 84,
// three or more at 64.
void ShowRewards(Widget& content, const ItemRewards& reward) {
    content.Clear();
    const RewardEntries entries = EventRewardEntries(reward);
    if (entries.empty()) return;
    const float size = entries.size() == 1 ? 110 : entries.size() == 2 ? 84 : 64;
    content.Add(RewardRow(entries, size, 2));
}

// The card at the top, the claim button over its lower edge.
Ui LaneCard(const Swatch& swatch, Handle<Widget>& area, Handle<Widget>& content, Handle<Widget>& tick,
            Handle<Widget>& particle, Handle<ButtonWidget>& claim) {
    // The handles come in by reference, so one builder serves both lanes and each lane fills its
    // own fields. Tick, sparkles and claim button start hidden; the arrange steps and the
    // sequences bring them out.
    return Stack({
                     Tappable(Card(swatch, {Stack({Column().Bind(content)}).Size(LaneWidth - 40, LaneHeight - 40)})
                                  .Padding(14))
                         .At(Anchor::Top)
                         .Bind(area),
                     Sparkles().Hidden().Bind(particle),
                     Picture(Icon::CheckGreen).Size(96).At(Anchor::TopRight, 6, 6).NoInput().Hidden().Bind(tick),
                     // Drawn at the claim button's rest scale, inside a holder that makes up for it.
                     Stack({Button("Claim").Compact().Shine().Hidden().Bind(claim)})
                         .At(Anchor::Bottom)
                         .Scale(BaseBattlePassRewardItem::ClaimButtonShownScale /
                                BaseBattlePassRewardItem::ClaimButtonScale),
                 })
        .Size(LaneWidth, BaseBattlePassRewardItem::Height);
}

}  // namespace

// A tier

void BaseBattlePassRewardItem::BuildLayout() {
    // Both plates share one spot and ShowMarkerReached swaps them. The "1" is a placeholder until
    // ArrangeAppropriateProgressUI writes the number.
    const Ui marker = Column({
        Stack({
            Panel(MarkerPlate(Theme::Grey)).Size(112, 112).Bind(_markerLocked),
            Panel(MarkerPlate(Theme::Yellow)).Size(112, 112).Hidden().Bind(_markerUnlocked),
            Label("1", Theme::Heading.Sized(54)).SingleLine().Bind(_tierText),
        }),
        ProgressBar(0, Theme::Yellow).Size(104, 26).NoInput().Bind(_markerFill),
    });
    // Free lane on the left, marker in the middle, premium lane on the right. The premium lane
    // sits in a stack of its own so that the closed lock, the open lock and their sparkles can lie
    // over its card.
    Add(Row({
                LaneCard(Theme::Cream, _freeArea, _freeContent, _freeTick, _freeTickParticle, _freeClaim),
                Stack({marker}).Width(150).Bind(_markerFrame),
                Stack({
                    LaneCard(Theme::Yellow, _premiumArea, _premiumContent, _premiumTick, _premiumTickParticle,
                             _premiumClaim),
                    Picture(Icon::Lock).Size(84).At(Anchor::TopRight, 4, 4).NoInput().Hidden().Bind(_premiumLock),
                    Picture("🔓").Size(84).At(Anchor::TopRight, 4, 4).NoInput().Hidden().Bind(_premiumUnlock),
                    Sparkles().Hidden().Bind(_premiumLockParticle),
                }),
            })
            .Gap(12)
            .Height(Height));
    // Has to follow the layout above, which binds these handles. Taps go to the row's own methods,
    // so a later initialize can change the outside callbacks without wiring the widgets again.
    _freeArea->SetOnTap({this, &BaseBattlePassRewardItem::OnBattlePassFreeRewardItemClicked});
    _premiumArea->SetOnTap({this, &BaseBattlePassRewardItem::OnBattlePassPremiumRewardItemClicked});
    _freeClaim->SetOnTap({this, &BaseBattlePassRewardItem::OnClaimBattlePassFreeRewardItemClicked});
    _premiumClaim->SetOnTap({this, &BaseBattlePassRewardItem::OnClaimBattlePassPremiumRewardItemClicked});
}

// Can be run again on a used row: old sequences and callbacks go first, then the new state is
// stored and drawn. The two rewards are kept by address, so the caller must keep them alive as
// long as the row may be read.
void BaseBattlePassRewardItem::InitializeBattlePassRewardItem(
    int rewardIndex, const ItemRewards& battlePassFreeReward, const ItemRewards& battlePassPremiumReward,
    bool isBattlePassPremiumPurchased, bool isUnlocked, bool isClaimedFreeReward, bool isClaimedPremiumReward,
    ItemCallback onBattlePassFreeRewardItemClicked, ItemCallback onBattlePassPremiumRewardItemClicked,
    ItemCallback onClaimBattlePassFreeRewardItemClicked, ItemCallback onClaimBattlePassPremiumRewardItemClicked) {
    InitializeVariables();
    RewardIndex = rewardIndex;
    BattlePassFreeReward = &battlePassFreeReward;
    BattlePassPremiumReward = &battlePassPremiumReward;
    IsUnlocked = isUnlocked;
    IsClaimedFreeReward = isClaimedFreeReward;
    IsClaimedPremiumReward = isClaimedPremiumReward;
    _onFreeRewardClicked = std::move(onBattlePassFreeRewardItemClicked);
    _onPremiumRewardClicked = std::move(onBattlePassPremiumRewardItemClicked);
    _onFreeClaimClicked = std::move(onClaimBattlePassFreeRewardItemClicked);
    _onPremiumClaimClicked = std::move(onClaimBattlePassPremiumRewardItemClicked);
    GetNode().name = fmt::format("pass-tier-{}", rewardIndex);
    _freeArea->GetNode().name = fmt::format("pass-free-{}", rewardIndex);
    _premiumArea->GetNode().name = fmt::format("pass-premium-{}", rewardIndex);
    _freeClaim->GetNode().name = fmt::format("pass-claim-free-{}", rewardIndex);
    _premiumClaim->GetNode().name = fmt::format("pass-claim-premium-{}", rewardIndex);
    // The reset must come before the arrange steps: the free and premium ones only turn widgets
    // on, so a tick or lock from earlier use would otherwise stay. They also rely on the claim
    // button scale set here.
    ResetUI();
    ArrangeAppropriateFreeUI(rewardIndex, isUnlocked, isClaimedFreeReward);
    ArrangeAppropriatePremiumUI(rewardIndex, isBattlePassPremiumPurchased, isUnlocked, isClaimedPremiumReward);
    ArrangeAppropriateFreeRewardUI(battlePassFreeReward);
    ArrangeAppropriatePremiumRewardUI(battlePassPremiumReward);
    ArrangeAppropriateProgressUI(rewardIndex, isUnlocked);
}

void BaseBattlePassRewardItem::InitializeVariables() {
    RewardIndex = 0;
    IsUnlocked = IsClaimedFreeReward = IsClaimedPremiumReward = false;
    // The rewards point at the shared empty bundle rather than at null, so a reader finds a valid
    // object even before real rewards are set.
    BattlePassFreeReward = BattlePassPremiumReward = &NoRewards;
    StopAllSequences(false);
    _onFreeRewardClicked = _onPremiumRewardClicked = _onFreeClaimClicked = _onPremiumClaimClicked = {};
}

// Brings back the look of a locked row without ticks, locks or claim buttons. Lane contents are
// left alone, because each kind fills and clears its own.
void BaseBattlePassRewardItem::ResetUI() {
    SetVisible(true);
    _markerFill->SetValue(0);
    ShowMarkerReached(false);
    _tierText->SetText("1");
    _tierText->SetVisible(true);
    _freeArea->SetVisible(true);
    _freeTick->SetVisible(false);
    _freeTick->SetScale(Tiny);
    _freeClaim->SetInteractable(false);
    // Claim buttons rest at ClaimButtonScale, not at 1; the holder in LaneCard scales the result
    // to ClaimButtonShownScale.
    _freeClaim->SetScale(ClaimButtonScale);
    _freeClaim->SetVisible(false);
    _freeTickParticle->SetVisible(false);
    _premiumArea->SetVisible(true);
    _premiumTick->SetVisible(false);
    _premiumTick->SetScale(Tiny);
    _premiumLock->SetVisible(false);
    // Starting size for StartUnlockSequence, which swells the closed lock from 0.9 to 1.1. The
    // open lock takes over at 1.1, so the swap shows no jump in scale.
    _premiumLock->SetScale(0.9f);
    _premiumUnlock->SetVisible(false);
    _premiumUnlock->SetScale(1.1f);
    _premiumUnlock->SetAlpha(1);
    _premiumClaim->SetInteractable(false);
    _premiumClaim->SetScale(ClaimButtonScale);
    _premiumClaim->SetVisible(false);
    _premiumTickParticle->SetVisible(false);
    _premiumLockParticle->SetVisible(false);
}

void BaseBattlePassRewardItem::ShowMarkerReached(bool reached) {
    _markerLocked->SetVisible(!reached);
    _markerUnlocked->SetVisible(reached);
    _tierText->SetAlpha(reached ? 1 : 0.75f);
}

void BaseBattlePassRewardItem::ArrangeAppropriateProgressUI(int rewardIndex, bool isUnlocked) {
    // The label runs one behind the index: the row with index 5 reads "4".
    _tierText->SetText(fmt::format("{}", rewardIndex - 1));
    // A row shows a full or an empty bar, with nothing between; StartFillSequence plays the
    // passage from one to the other.
    _markerFill->SetValue(isUnlocked ? 1 : 0);
    ShowMarkerReached(isUnlocked);
}

void BaseBattlePassRewardItem::ArrangeAppropriateFreeUI(int, bool isUnlocked, bool isClaimedFreeReward) {
    // Claimed wins over unlocked, so a collected reward shows its tick and no button. A locked row
    // falls through both cases and keeps the look from ResetUI. The unnamed index matters to the
    // chest version, which picks its sprite by it.
    if (isClaimedFreeReward) {
        _freeTick->SetVisible(true);
        _freeTick->SetScale(1);
    } else if (isUnlocked) {
        _freeClaim->SetVisible(true);
        _freeClaim->SetInteractable(true);
    }
}

void BaseBattlePassRewardItem::ArrangeAppropriatePremiumUI(int, bool isBattlePassPremiumPurchased, bool isUnlocked,
                                                           bool isClaimedPremiumReward) {
    // The missing purchase is tested first, so without premium the lane shows the lock even on a
    // reached tier. With premium the order is as on the free lane: claimed, then unlocked, then
    // nothing.
    if (!isBattlePassPremiumPurchased) {
        _premiumLock->SetVisible(true);
    } else if (isClaimedPremiumReward) {
        _premiumTick->SetVisible(true);
        _premiumTick->SetScale(1);
    } else if (isUnlocked) {
        _premiumClaim->SetVisible(true);
        _premiumClaim->SetInteractable(true);
    }
}

// The kinds that list their goods fill the lanes; a chest shows only its look.
void BaseBattlePassRewardItem::ArrangeAppropriateFreeRewardUI(const ItemRewards&) {}

void BaseBattlePassRewardItem::ArrangeAppropriatePremiumRewardUI(const ItemRewards&) {}

// Makes the claim buttons respond but does not show them. The StartPrepareClaim methods do the
// reverse, so a row unlocked while on screen needs both.
void BaseBattlePassRewardItem::UnlockBattlePassRewardItem() {
    IsUnlocked = true;
    _freeClaim->SetInteractable(true);
    _premiumClaim->SetInteractable(true);
}

// A completion handler is attached only when one was given, so callers may pass an empty action.
Sequence BaseBattlePassRewardItem::NewItemSequence(Action onComplete) {
    Sequence sequence = NewSequence();
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
}

// Fills the bar, then pops the marker and switches it to the reached plate in mid-pop. With delay
// 0.5 and fillDuration 1, the bar is full at 1.5, the plate changes at 1.6, and the marker is back
// at its size at 1.84. IsUnlocked is not touched.
void BaseBattlePassRewardItem::StartFillSequence(float fillDuration, float delay, Action onFillSequenceComplete) {
    // Kills the earlier run before its handle is overwritten, so two fills never drive the same
    // bar.
    _fillSequence.Kill();
    const float end = delay + fillDuration;
    _fillSequence = NewItemSequence(std::move(onFillSequenceComplete));
    _fillSequence.Insert(delay, _markerFill->TweenValue(1, fillDuration).Ease(Ease::Linear))
        .Insert(end, _markerFrame->GetNode().TweenScale(1.06f, 0.2f).Ease(Ease::OutBack))
        .InsertCallback(end + 0.1f, [this] { ShowMarkerReached(true); })
        .Insert(end + 0.2f, _markerFrame->GetNode().TweenScale(1, 0.14f).Ease(Ease::OutQuad))
        .InsertCallback(end + 0.34f, [this] { _markerFrame->SetScale(1); });
}

namespace {

// The button stays as it was until the delay has passed, then appears at Tiny and grows to its
// rest scale in 0.2 seconds. The callback keeps a reference to the button, so the sequence must
// not outlive the row's widgets.
void PrepareClaim(Sequence& sequence, ButtonWidget& claim, float delay) {
    sequence.InsertCallback(delay, [&claim] {
        claim.SetScale(Tiny);
        claim.SetVisible(true);
    });
    sequence.Insert(delay,
                    claim.GetNode().TweenScale(BaseBattlePassRewardItem::ClaimButtonScale, 0.2f).Ease(Ease::OutBack));
}

// Swaps the button for the tick in two halves of 0.4 seconds. With delay 0.2 the button shrinks
// until 0.6, is hidden there, and the tick has grown to full size at 1.0. The swap falls where the
// button is at its smallest.
void Claim(Sequence& sequence, ButtonWidget& claim, Widget& tick, float delay) {
    sequence.Insert(delay, claim.GetNode().TweenScale(Tiny, 0.4f).Ease(Ease::InBack));
    sequence.InsertCallback(delay + 0.4f, [&claim, &tick] {
        claim.SetVisible(false);
        tick.SetScale(Tiny);
        tick.SetVisible(true);
    });
    sequence.Insert(delay + 0.4f, tick.GetNode().TweenScale(1, 0.4f).Ease(Ease::OutBack));
}

}  // namespace

// Each lane has its own prepare and claim sequences, so both lanes can animate at once while a
// restart replaces only its own.
void BaseBattlePassRewardItem::StartPrepareClaimFreeSequence(float delay, Action onComplete) {
    _prepareFreeSequence.Kill();
    _prepareFreeSequence = NewItemSequence(std::move(onComplete));
    PrepareClaim(_prepareFreeSequence, *_freeClaim, delay);
}

void BaseBattlePassRewardItem::StartPrepareClaimPremiumSequence(float delay, Action onComplete) {
    _preparePremiumSequence.Kill();
    _preparePremiumSequence = NewItemSequence(std::move(onComplete));
    PrepareClaim(_preparePremiumSequence, *_premiumClaim, delay);
}

// Plays the picture only; IsClaimedFreeReward keeps its value, so the caller has to record the
// claim itself.
void BaseBattlePassRewardItem::StartClaimFreeSequence(float delay, Action onComplete) {
    _claimFreeSequence.Kill();
    _claimFreeSequence = NewItemSequence(std::move(onComplete));
    Claim(_claimFreeSequence, *_freeClaim, *_freeTick, delay);
}

void BaseBattlePassRewardItem::StartClaimPremiumSequence(float delay, Action onComplete) {
    _claimPremiumSequence.Kill();
    _claimPremiumSequence = NewItemSequence(std::move(onComplete));
    Claim(_claimPremiumSequence, *_premiumClaim, *_premiumTick, delay);
}

// Plays the premium lock opening. Counted from the delay, the closed lock swells until 0.6, the
// open lock then stands with sparkles until 1.0, fades until 1.4 and is hidden. The claim button
// is not part of it; StartPrepareClaimPremiumSequence brings that in.
void BaseBattlePassRewardItem::StartUnlockSequence(float delay, Action onComplete) {
    _unlockSequence.Kill();
    _unlockSequence = NewItemSequence(std::move(onComplete));
    _unlockSequence.InsertCallback(delay, [this] { _premiumLock->SetVisible(true); })
        .Insert(delay, _premiumLock->GetNode().TweenScale(1.1f, 0.6f).Ease(Ease::InQuad))
        .InsertCallback(delay + 0.6f,
                        [this] {
                            _premiumLock->SetVisible(false);
                            // An earlier run leaves the open lock faded to 0, so its alpha is
                            // restored before it is shown.
                            _premiumUnlock->SetAlpha(1);
                            _premiumUnlock->SetVisible(true);
                            _premiumLockParticle->SetVisible(true);
                        })
        .Insert(delay + 1.0f, _premiumUnlock->TweenAlpha(0, 0.4f).Ease(Ease::Linear))
        .InsertCallback(delay + 1.4f, [this] {
            _premiumUnlock->SetVisible(false);
            _premiumLockParticle->SetVisible(false);
        });
}

// The flag is handed to each Kill and decides whether a sequence is completed or just dropped. A
// new sequence field must be added to this list and to the one in IsAnySequencePlaying.
void BaseBattlePassRewardItem::StopAllSequences(bool completeSequence) {
    for (Sequence* sequence : {&_fillSequence, &_unlockSequence, &_prepareFreeSequence, &_preparePremiumSequence,
                               &_claimFreeSequence, &_claimPremiumSequence}) {
        sequence->Kill(completeSequence);
    }
}

// True as soon as one of the six sequences is active, including one still waiting out its delay.
bool BaseBattlePassRewardItem::IsAnySequencePlaying() const {
    for (const Sequence* sequence : {&_fillSequence, &_unlockSequence, &_prepareFreeSequence, &_preparePremiumSequence,
                                     &_claimFreeSequence, &_claimPremiumSequence}) {
        if (sequence->IsActive()) return true;
    }
    return false;
}

// Measures the free card rather than the whole row, which also spans the marker and the premium
// lane.
Vec2 BaseBattlePassRewardItem::GetBattlePassFreeRewardItemPosition() {
    return _freeArea->CanvasPosition();
}

Vec2 BaseBattlePassRewardItem::GetBattlePassPremiumRewardItemPosition() {
    return _premiumArea->CanvasPosition();
}

void BaseBattlePassRewardItem::OnBattlePassFreeRewardItemClicked() {
    // InitializeVariables empties the callbacks, so a tap without one is ignored. Passing the row
    // lets the receiver read its index, rewards and flags.
    if (_onFreeRewardClicked) _onFreeRewardClicked(*this);
}

void BaseBattlePassRewardItem::OnBattlePassPremiumRewardItemClicked() {
    if (_onPremiumRewardClicked) _onPremiumRewardClicked(*this);
}

void BaseBattlePassRewardItem::OnClaimBattlePassFreeRewardItemClicked() {
    if (_onFreeClaimClicked) _onFreeClaimClicked(*this);
}

void BaseBattlePassRewardItem::OnClaimBattlePassPremiumRewardItemClicked() {
    if (_onPremiumClaimClicked) _onPremiumClaimClicked(*this);
}

// Kinds

void BasicBattlePassRewardItem::ResetUI() {
    // The base reset knows nothing of lane contents, so this kind empties both lanes itself.
    BaseBattlePassRewardItem::ResetUI();
    _freeContent->Clear();
    _premiumContent->Clear();
}

void BasicBattlePassRewardItem::ArrangeAppropriateFreeRewardUI(const ItemRewards& reward) {
    ShowRewards(*_freeContent, reward);
}

void BasicBattlePassRewardItem::ArrangeAppropriatePremiumRewardUI(const ItemRewards& reward) {
    ShowRewards(*_premiumContent, reward);
}

// The chests show their look, not their goods: a tap lists those.
void ChestBattlePassRewardItem::ArrangeAppropriateFreeUI(int rewardIndex, bool isUnlocked, bool isClaimedFreeReward) {
    // The base picks tick or button first; the chest picture is added in this step because the
    // sprite depends on the index, not on the reward.
    BaseBattlePassRewardItem::ArrangeAppropriateFreeUI(rewardIndex, isUnlocked, isClaimedFreeReward);
    // Without this, initializing the row again would put a second chest beside the first.
    _freeContent->Clear();
    _freeContent->Add(Picture(Pass().GetAppropriateBattlePassFreeChestCloseSprite(rewardIndex)).Size(140).Bob());
}

void ChestBattlePassRewardItem::ArrangeAppropriatePremiumUI(int rewardIndex, bool isBattlePassPremiumPurchased,
                                                            bool isUnlocked, bool isClaimedPremiumReward) {
    BaseBattlePassRewardItem::ArrangeAppropriatePremiumUI(rewardIndex, isBattlePassPremiumPurchased, isUnlocked,
                                                          isClaimedPremiumReward);
    // The chest is drawn whether the lane is locked, claimable or claimed; lock, tick and button
    // belong to the base and lie outside this content.
    _premiumContent->Clear();
    _premiumContent->Add(Picture(Pass().GetAppropriateBattlePassPremiumChestCloseSprite(rewardIndex)).Size(140).Bob());
}

void InAppBattlePassRewardItem::ResetUI() {
    BaseBattlePassRewardItem::ResetUI();
    _freeContent->Clear();
    // Must come after the base reset, which shows the label again. The progress step changes its
    // text but not its visibility, so it stays hidden.
    _tierText->SetVisible(false);
    ShowMarkerReached(true);
}

void InAppBattlePassRewardItem::ArrangeAppropriateFreeRewardUI(const ItemRewards& reward) {
    ShowRewards(*_freeContent, reward);
}

void InAppBattlePassRewardItem::ArrangeAppropriatePremiumRewardUI(const ItemRewards&) {
    // This lane advertises the pass itself: a crown and its name replace the goods, and the reward
    // passed in is not drawn.
    _premiumContent->Clear();
    _premiumContent->Add(Column({Picture(Icon::Crown).Size(100), Label("Tandix Pass", Theme::Strong.Sized(34))}));
}

// The bonus bank

void BonusBankBattlePassRewardItem::BuildLayout() {
    const UiList card = {
        Row({Stack({Picture(GoldPicture(100)).Size(120), Sparkles().Size(150).NoInput().Bind(_lockParticle)}),
             Column({Label("Bonus Bank", Theme::Strong.Sized(44)).SingleLine(),
                     Label("Complete all stages to unlock!", Theme::Body.Sized(36)).Bind(_lockedText),
                     Label("100 gold every 10 levels", Theme::Body.Sized(36)).Hidden().Bind(_unlockedText),
                     ProgressBar(0, Theme::Yellow).Size(380, 44).NoInput().Bind(_slider)})
                 .Gap(6)})
            .Gap(20),
    };
    // The claim button over the card's lower edge, clear of the slider, as on the tiers' lanes. The room below the
    // card is kept whether the button shows or not, so that the end of the track shows the whole card.
    Add(Stack({
        Column({
            Stack({
                Tappable(Card(Theme::Yellow, card).Padding({28, 20, 28, 44}).FillWidth())
                    .Named("pass-bonus-bank")
                    .Bind(_area),
                Picture(Icon::Lock).Size(84).At(Anchor::TopRight, 4, 4).NoInput().Hidden().Bind(_lock),
                Picture("🔓").Size(84).At(Anchor::TopRight, 4, 4).NoInput().Hidden().Bind(_unlock),
            }),
            Spacer(BaseBattlePassRewardItem::Height - LaneHeight),
        }),
        // Drawn at the claim button's rest scale, inside a holder that makes up for it.
        Stack({Button("Claim").Compact().Shine().Named("pass-claim-bonus-bank").Hidden().Bind(_claimButton)})
            .At(Anchor::Bottom)
            .Scale(BaseBattlePassRewardItem::ClaimButtonShownScale / ClaimButtonScale),
    }));
    // As on the tier rows, taps pass through own methods, so the callbacks can be replaced by a
    // later initialize.
    _area->SetOnTap({this, &BonusBankBattlePassRewardItem::OnBattlePassBonusBankRewardItemClicked});
    _claimButton->SetOnTap({this, &BonusBankBattlePassRewardItem::OnClaimBattlePassBonusBankRewardItemClicked});
}

// The reward is kept by address and must outlive its use here. The unnamed flag is ignored:
// whether the bank is open comes from the controller's current reward index.
void BonusBankBattlePassRewardItem::InitializeBattlePassRewardItem(
    int rewardIndex, const ItemRewards& battlePassBonusBankReward, bool, bool isClaimable,
    ItemCallback onBattlePassBonusBankRewardItemClicked, ItemCallback onClaimBattlePassBonusBankRewardItemClicked) {
    RewardIndex = rewardIndex;
    IsClaimable = isClaimable;
    BattlePassBonusBankReward = &battlePassBonusBankReward;
    IsUnlocked = Pass().IsBonusBankUnlocked(Pass().GetCurrentBattlePassRewardIndex());
    _onRewardClicked = std::move(onBattlePassBonusBankRewardItemClicked);
    _onClaimClicked = std::move(onClaimBattlePassBonusBankRewardItemClicked);
    // Reset and arrange come last, since the arranging reads IsClaimable, which is set above.
    ResetUI();
    ArrangeAppropriateUI();
}

// Puts the card into its locked wording with no claim button. The slider is not part of the reset;
// ArrangeAppropriateUI writes it once the bank is unlocked.
void BonusBankBattlePassRewardItem::ResetUI() {
    SetVisible(true);
    _lock->SetVisible(false);
    _unlock->SetVisible(false);
    _lockedText->SetVisible(true);
    _unlockedText->SetVisible(false);
    _claimButton->SetVisible(false);
    _claimButton->SetScale(ClaimButtonScale);
    _lockParticle->SetVisible(true);
}

void BonusBankBattlePassRewardItem::ArrangeAppropriateUI() {
    // Asked afresh, so calling this again follows the controller's current state without a new
    // initialize. IsClaimable is not refreshed and has to be set beforehand.
    IsUnlocked = Pass().IsBonusBankUnlocked(Pass().GetCurrentBattlePassRewardIndex());
    // An unlocked bank shows the button even when nothing can be claimed; IsClaimable then decides
    // whether it responds.
    _claimButton->SetVisible(IsUnlocked);
    _lockedText->SetVisible(!IsUnlocked);
    _unlockedText->SetVisible(IsUnlocked);
    if (!IsUnlocked) return;
    constexpr int Period = BattlePassController::BonusBankPeriod;
    // Progress beyond one period is capped, so the bar never passes full. With a period of 10, a
    // progress of 13 reads "10/10" and one of 7 reads "7/10".
    const int progress = std::min(Period, Pass().GetCurrentBattlePassBonusBankRewardIndexProgress());
    _claimButton->SetInteractable(IsClaimable);
    // The cast comes before the division; in whole numbers 7 / 10 would give 0 and the bar would
    // stay empty until full.
    _slider->SetValue(static_cast<float>(progress) / Period);
    _slider->SetText(fmt::format("{}/{}", progress, Period));
}

// Position of the card alone, without the room kept below it for the claim button.
Vec2 BonusBankBattlePassRewardItem::GetBattlePassBonusBankRewardItemPosition() {
    return _area->CanvasPosition();
}

void BonusBankBattlePassRewardItem::OnBattlePassBonusBankRewardItemClicked() {
    // An unset callback makes the tap do nothing; otherwise the receiver gets the item and can
    // read its state and reward.
    if (_onRewardClicked) _onRewardClicked(*this);
}

void BonusBankBattlePassRewardItem::OnClaimBattlePassBonusBankRewardItemClicked() {
    if (_onClaimClicked) _onClaimClicked(*this);
}

}  // namespace tandix
