/*
 * Draws the season's track and replays what the player gained since the last opening, then takes
 * claims. A snapshot of the previous and current position is made first; the track is built as it
 * stood at the previous one, and after a sync a coroutine animates it up to the current one while
 * the dialog is locked. A claim runs from a tap through the controller to its answer, then to a
 * reward panel, and the tier is marked claimed once that panel is collected.
 */
#include "events/battle_pass/BattlePassPopup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/chest/ChestRewardPanel.h"
#include "economy/rewards/ChestTypes.h"
#include "economy/rewards/RewardController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassInfoPanel.h"
#include "events/battle_pass/BattlePassPopupArgs.h"
#include "events/battle_pass/BattlePassRewardItems.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/BattlePassDataDTO.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

constexpr const char* ClassName = "BattlePassPopup";
constexpr float SeparatorHeight = 44;
// How far aside, in layout units, the marker bars slide: the first to -800 and the second to 800,
// and back to 0 around the new tier.
constexpr float MarkerAway = 800;
constexpr float ScrollHeight = 1060;
// Seconds for the sparkles to fade from full alpha to none when a tier completes.
constexpr float ParticleBurst = 0.6f;
constexpr const char* AlreadyClaimed = "You already claimed this reward!";
constexpr const char* PassLevels = "Pass levels to unlock this reward!";
constexpr const char* ActivatePass = "Activate Tandix Pass to claim this reward!";

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

bool IsOnline() {
    return Controllers().NetworkController->IsNetworkConnected();
}

// The bar that frames the tier being worked towards, from above or below.
Ui MarkerBar() {
    return Panel(PanelStyle::Flat(Theme::Yellow.base, 9)).Size(770, 18).NoInput();
}

}  // namespace

// Opening

void BattlePassPopup::BuildLayout() {
    const UiList header = {
        Pill({Picture(Icon::Clock).Size(56), Label("", Theme::Small.Sized(40)).SingleLine().Bind(_countdownText)})
            .Padding({18, 4}),
        Spacer(),
        IconButton("ℹ️", Theme::Secondary).Named("pass-info").Size(110).Bind(_infoButton),
    };
    const UiList titles = {
        Button("Free", Theme::Grey)
            .Compact()
            .Width(300)
            .Named("pass-free-title")
            .OnTap(this, &BattlePassPopup::OnFreeTitleButtonClicked),
        Spacer(),
        Button("Tandix Pass", Theme::Yellow)
            .WithIcon(Icon::Crown)
            .Compact()
            .Width(300)
            .Named("pass-premium-title")
            .Bind(_premiumTitleButton),
    };
    const UiList slider = {
        Stack({Panel(Theme::Yellow.Plate(999, 8)).Size(120, 120),
               Label("1", Theme::Heading.Sized(54)).SingleLine().Bind(_sliderTierText)}),
        Stack({ProgressBar(0, Theme::Yellow).Size(560, 64).NoInput().Bind(_sliderFill),
               Sparkles().Hidden().Bind(_sliderParticle)})
            .Bind(_sliderButton),
        Picture(Icon::Lock).Size(90),
    };
    const UiList content = {
        Row(header).FillWidth(),
        Row(slider).Gap(16),
        Row(titles).FillWidth(),
        Well({Scroll().Height(ScrollHeight).FillWidth().Named("pass-track").Bind(_scroll)}).Padding(6),
        Stack({Button("Activate Tandix Pass", Theme::Pay)
                   .WithIcon(Icon::Crown)
                   .Shine()
                   .Named("pass-activate")
                   .Bind(_waitActivateButton),
               Button("Tandix Pass Active", Theme::Primary)
                   .WithIcon(Icon::CheckGreen)
                   .Named("pass-active")
                   .Hidden()
                   .Bind(_completeActivateButton)}),
    };
    // Later layers lie over earlier ones, which puts the spinner above everything else. The bound
    // root is the dialog alone: locking it stops the track and the buttons, while the reward
    // panels, the info panel and the bubbles are its siblings and stay outside that lock.
    const UiList layers = {
        // A screen of its own: the menu behind it is not drawn at all, which halves a frame's drawing.
        Ground().Cover(-400),
        Dialog("Tandix Pass", {Column(content).Gap(14)})
            .Ribbon(Theme::Yellow)
            .OnClose(this, &BattlePassPopup::OnCloseButtonClicked)
            .Bind(_root),
        View<EventRewardPanel>().Cover().Named("pass-free-panel").Bind(_freeRewardPanel),
        View<EventRewardPanel>().Cover().Named("pass-premium-panel").Bind(_premiumRewardPanel),
        View<EventRewardPanel>().Cover().Named("pass-bonus-panel").Bind(_bonusBankRewardPanel),
        View<ChestRewardPanel>().Cover().Hidden().Bind(_chestRewardPanel),
        View<BattlePassInfoPanel>().Cover().Bind(_infoPanel),
        View<RewardBubble>().Cover().Bind(_chestBubble),
        View<RewardBubble>().Cover().Bind(_textBubble),
        Stack({Dimmer(Theme::Dim.WithAlpha(0.3f)).Cover(), Spinner().Size(160)}).Cover().Hidden().Bind(_preloader),
    };
    // The binds are filled by adding the layout, so the handlers below can be set only after this
    // line.
    Add(Stack(layers).Fill());
    _infoButton->SetOnTap({this, &BattlePassPopup::OnShowBattlePassInfoButtonClicked});
    _premiumTitleButton->SetOnTap({this, &BattlePassPopup::OnPremiumTitleButtonClicked});
    _waitActivateButton->SetOnTap({this, &BattlePassPopup::OnActivateBattlePassButtonClicked});
    _completeActivateButton->SetOnTap({this, &BattlePassPopup::OnActivateBattlePassButtonClicked});
    _infoPanel->SetOnHideTapped({this, &BattlePassPopup::OnHideBattlePassInfoButtonClicked});
    _chestBubble->SetHidesAnimatedAtTouch(true);
}

// The order matters. The snapshot has to read the stored position before the lines below overwrite
// it, the reset needs the snapshot's premium flag, and the markers need the separators that the
// track creates. Since the stored position moves on here, the next opening replays from this one,
// however far this replay gets.
void BattlePassPopup::ArrangePopup() {
    _pass = Controllers().BattlePassController;
    SetState();
    UserController& user = *Controllers().UserController;
    user.SetBattlePassPreviousRewardIndex(_currentRewardIndex);
    user.SetBattlePassPreviousUserIndexProgress(_currentUserIndexProgress);
    ResetUI();
    BuildTrack();
    PlaceMarkersAndSlider();
    WriteCountdown();
    _countdownTask = Run(CountDown());
}

// The record as it stood at opening. The previous tier was stored for this season; one from another season, or
// none, is taken as the current one, so that the replay never runs backwards.
void BattlePassPopup::SetState() {
    const UserController& user = *Controllers().UserController;
    _isBattlePassPremiumPurchased = user.GetBattlePassData().isBattlePassPremiumPurchased;
    _currentRewardIndex = _pass->GetCurrentBattlePassRewardIndex();
    _isCurrentBattlePassBonusBankUnlocked = _pass->IsBonusBankUnlocked(_currentRewardIndex);
    _currentUserIndexProgress = _pass->GetCurrentProgressToRemember();

    const int storedIndex = user.GetBattlePassPreviousRewardIndex();
    // Tier 1 is never worked towards, so 2 is the lowest position. The inner max keeps the upper
    // bound from falling below the lower one, which clamp does not allow, when the current index
    // is 0 for a player who has not joined. With a current tier of 5, a stored 0 becomes 2, a
    // stored 3 stays 3 and a stored 9 becomes 5.
    _previousRewardIndex = std::clamp(storedIndex, 2, std::max(_currentRewardIndex, 2));
    _isPreviousBattlePassBonusBankUnlocked = _pass->IsBonusBankUnlocked(_previousRewardIndex);
    _previousUserIndexProgress = std::max(user.GetBattlePassPreviousUserIndexProgress(), 0);
    // The old progress is capped by the new one only where both count on the same bar, or where
    // the stored tier was not usable. When the tier has moved on, say from 3 to 5, the old value
    // belongs to tier 3 and may well be larger than the progress inside tier 5, so it is kept as
    // it is.
    if (_isPreviousBattlePassBonusBankUnlocked || _previousRewardIndex != storedIndex ||
        _previousRewardIndex == _currentRewardIndex) {
        _previousUserIndexProgress = std::min(_previousUserIndexProgress, _currentUserIndexProgress);
    }
}

void BattlePassPopup::ResetUI() {
    // The bars are children of the track, which is about to be cleared and rebuilt, so the old
    // handles are let go here and BuildTrack fills them again.
    _firstMarker = {};
    _secondMarker = {};
    _sliderFill->SetValue(0);
    _sliderFill->SetText("0/1");
    _sliderTierText->SetText("1");
    _freeRewardPanel->ResetFreeRewardUI();
    _premiumRewardPanel->ResetFreeRewardUI();
    _bonusBankRewardPanel->ResetFreeRewardUI();
    // The two buttons share one place in the layout, and the snapshot's flag decides which of them
    // shows. The title button is also switched off for a premium owner, which matters because its
    // handler goes to the buy popup without asking.
    _waitActivateButton->SetVisible(!_isBattlePassPremiumPurchased);
    _waitActivateButton->SetInteractable(!_isBattlePassPremiumPurchased);
    _completeActivateButton->SetVisible(_isBattlePassPremiumPurchased);
    _completeActivateButton->SetInteractable(_isBattlePassPremiumPurchased);
    _infoButton->SetInteractable(true);
    _premiumTitleButton->SetInteractable(!_isBattlePassPremiumPurchased);
    _preloader->SetVisible(false);
}

// Puts a separator above each item, so item n lies between separators n - 1 and n counted from 0,
// which PlaceMarkers relies on. The 31 tiers go into both lists, the bonus bank only into the list
// of all items; that keeps tier n at position n - 1 of the reward items.
void BattlePassPopup::BuildTrack() {
    _scroll->Clear();
    _separators.clear();
    _itemObjects.clear();
    _rewardItems.clear();
    const BattlePassDataDTO& season = Controllers().UserController->GetBattlePassData();
    // Right after a purchase the premium side is still built locked, so that the unlock sequence
    // has locks to open.
    const bool isPremiumShown = _isBattlePassPremiumPurchased && !Args<BattlePassPopupArgs>().OpenWithUnlockAnimation;
    for (int index = 1; index <= _pass->GetBattlePassTotalRewardCount(); ++index) {
        Handle<Widget> separator;
        _scroll->Add(Stack({Panel(PanelStyle::Flat(Theme::Cream.dark, 4)).Size(18, SeparatorHeight)})
                         .Height(SeparatorHeight)
                         .FillWidth()
                         .Bind(separator));
        // Pushed after the add, because the add is what fills the handle.
        _separators.push_back(separator);
        if (BattlePassController::IsBonusBankBattlePassReward(index)) {
            auto* bonus = _scroll->Add(View<BonusBankBattlePassRewardItem>().Bind(_bonusBankItem));
            bonus->InitializeBattlePassRewardItem(
                index, _pass->GetBattlePassBonusBankReward(), isPremiumShown, _pass->IsBonusBankClaimable(),
                {this, &BattlePassPopup::OnBattlePassBonusBankRewardItemClicked},
                {this, &BattlePassPopup::OnClaimBattlePassBonusBankRewardItemClicked});
            _itemObjects.emplace_back(bonus);
            continue;
        }
        BaseBattlePassRewardItem* item = nullptr;
        if (BattlePassController::IsInAppBattlePassReward(index)) {
            item = _scroll->Add(View<InAppBattlePassRewardItem>());
        } else if (BattlePassController::IsChestBattlePassReward(index)) {
            item = _scroll->Add(View<ChestBattlePassRewardItem>());
        } else {
            item = _scroll->Add(View<BasicBattlePassRewardItem>());
        }
        // Unlocked is judged by the previous position, not the current one: with 4 before and 7
        // now, tiers 1 to 3 start unlocked, and 4 to 6 are left for the replay to fill and unlock.
        // The claimed flags, in contrast, come straight from the stored season.
        item->InitializeBattlePassRewardItem(index, _pass->GetAppropriateBattlePassFreeReward(index),
                                             _pass->GetAppropriateBattlePassPremiumReward(index), isPremiumShown,
                                             index < _previousRewardIndex,
                                             Contains(season.battlePassClaimFreeRewardIndexes, index),
                                             Contains(season.battlePassClaimPremiumRewardIndexes, index),
                                             {this, &BattlePassPopup::OnBattlePassFreeRewardItemClicked},
                                             {this, &BattlePassPopup::OnBattlePassPremiumRewardItemClicked},
                                             {this, &BattlePassPopup::OnClaimBattlePassFreeRewardItemClicked},
                                             {this, &BattlePassPopup::OnClaimBattlePassPremiumRewardItemClicked});
        _itemObjects.emplace_back(item);
        _rewardItems.emplace_back(item);
    }
    _firstMarker = _scroll->Add(MarkerBar());
    _secondMarker = _scroll->Add(MarkerBar());
}

BaseBattlePassRewardItem* BattlePassPopup::ItemOf(int rewardIndex) const {
    // The bonus bank's index, 32, is outside the reward items and gives null like any other index
    // that is not a tier. Callers therefore test the result or pick the bank's own item first.
    if (rewardIndex < 1 || rewardIndex > std::ssize(_rewardItems)) return nullptr;
    return _rewardItems[rewardIndex - 1].Get();
}

// Where the list stands with an item in the middle of its view, clamped to the ends.
double BattlePassPopup::TargetOffsetOf(Widget& item) {
    // The item's height is measured from the middle of the view, upwards. At scroll position 500
    // an item at -200 lies below the middle, so the target is 700; if the list can scroll no
    // further than 650, the clamp makes it 650.
    const double target = _scroll->ScrollPosition() - item.PositionIn(*_scroll).y;
    return std::clamp(target, 0.0, _scroll->MaxScrollPosition());
}

void BattlePassPopup::ScrollToPrevious() {
    if (_isPreviousBattlePassBonusBankUnlocked) return _scroll->ScrollTo(TargetOffsetOf(*_bonusBankItem));
    // Position 2 is the lowest there is and sits near the top of the list, so the list simply
    // starts from its beginning.
    if (_previousRewardIndex < 3) return _scroll->ScrollTo(0);
    if (BaseBattlePassRewardItem* item = ItemOf(_previousRewardIndex)) _scroll->ScrollTo(TargetOffsetOf(*item));
}

// The two bars frame the item between separators `separator - 1` and `separator` (counted from 0).
void BattlePassPopup::PlaceMarkers(int separator) {
    // Moves a bar onto a separator and undoes what an animation left on it, such as the offset of
    // 800 after sliding out. A separator that does not exist hides the bar instead of failing.
    const auto place = [this](Widget& marker, int at, float x) {
        if (at < 0 || at >= std::ssize(_separators)) return marker.SetVisible(false);
        _separators[at]->Attach(marker);
        marker.SetOffset({x, 0});
        marker.SetScale(1);
        marker.SetVisible(true);
    };
    // For tier 5 the caller passes 5, which gives separator 4 above the item and separator 5 below
    // it. Tier 31 uses 30 and 31, the last of which is the one above the bonus bank. The bank has
    // no separator below it, so callers hide both bars for it.
    place(*_firstMarker, separator - 1, 0);
    place(*_secondMarker, separator, 0);
}

void BattlePassPopup::PlaceMarkersAndSlider() {
    if (_isPreviousBattlePassBonusBankUnlocked) {
        _firstMarker->SetVisible(false);
        _secondMarker->SetVisible(false);
    } else {
        PlaceMarkers(_previousRewardIndex);
    }
    const int period = _isPreviousBattlePassBonusBankUnlocked
                           ? BattlePassController::BonusBankPeriod
                           : _pass->GetAppropriateBattlePassUnlockRewardFrequency(_previousRewardIndex);
    // The number shown is one less than the index, the count of tiers already reached: a player
    // working towards tier 2 reads 1.
    _sliderTierText->SetText(_isPreviousBattlePassBonusBankUnlocked ? "B"
                                                                    : fmt::format("{}", _previousRewardIndex - 1));
    // The table gives 0 levels for an index that is not a tier, and the test keeps that from
    // becoming a division by zero. With 3 of 5 levels done the bar stands at 0.6 and reads 3/5.
    _sliderFill->SetValue(period > 0 ? static_cast<float>(_previousUserIndexProgress) / period : 0);
    _sliderFill->SetText(fmt::format("{}/{}", _previousUserIndexProgress, period));
}

// The replay waits for a full sync, with the preloader up and the list already at the old
// position. A player who is synced goes straight on.
void BattlePassPopup::OnStart() {
    ScrollToPrevious();
    SetPreloader(true);
    SyncController& sync = *Controllers().SyncController;
    if (sync.IsUserFullySynced()) return OnOpeningSynced();
    // Both listeners are added before the sync is asked for, so that an answer given at once is
    // not missed.
    sync.OnSyncSuccess.Add(this, &BattlePassPopup::OnOpeningSynced);
    sync.OnSyncFail.Add(this, &BattlePassPopup::OnOpeningSyncFailed);
    sync.SyncNow();
}

void BattlePassPopup::OnOpeningSynced() {
    // One answer is enough. A listener left behind would run the opening again at the next sync,
    // while the popup is in use. When OnStart comes here directly nothing was added, and the
    // removal has nothing to do.
    Controllers().SyncController->OnSyncSuccess.RemoveAll(this);
    Controllers().SyncController->OnSyncFail.RemoveAll(this);
    // The sync may answer after the player has left, so this comes before anything touches the
    // widgets or starts the opening task.
    if (IsPopupClosed()) return;
    SetPreloader(false);
    // Set before the task starts, because the preloader no longer holds the dialog; the sequence
    // that runs lifts the lock at its end.
    SetOpeningLock(true);
    _openingTask =
        Run(Args<BattlePassPopupArgs>().OpenWithUnlockAnimation ? PlayUnlockSequence() : PlayProgressSequence());
}

void BattlePassPopup::OnOpeningSyncFailed() {
    Controllers().SyncController->OnSyncSuccess.RemoveAll(this);
    Controllers().SyncController->OnSyncFail.RemoveAll(this);
    SetPreloader(false);
    ClosePopup();
}

void BattlePassPopup::SetPreloader(bool shown) {
    _preloader->SetVisible(shown);
    // Two things hold the dialog back, a running request and an unfinished opening. Hiding the
    // preloader frees it only when the opening is done as well.
    _root->SetInteractable(!shown && _isOpeningDone);
}

void BattlePassPopup::SetOpeningLock(bool locked) {
    _isOpeningDone = !locked;
    _root->SetInteractable(!locked);
    // The list is locked too, since the replay scrolls it by itself and a drag would pull against
    // that.
    _scroll->SetLocked(locked);
}

bool BattlePassPopup::IsPopupClosed() const {
    // A popup whose node is inactive counts as closed too, so late answers leave it alone.
    return IsClosed() || !GetNode().IsActiveInHierarchy();
}

void BattlePassPopup::OnDestroy() {
    StopAllTweens();
}

// The items' sequences are stopped before the opening task. Their callbacks count down a variable
// that lives inside that task's coroutine, so they must not run once it is gone.
void BattlePassPopup::StopAllTweens() {
    for (const Sequence* sequence : {&_sliderSequence, &_markerOutSequence, &_markerInSequence, &_scrollSequence})
        sequence->Kill();
    for (const Handle<BaseBattlePassRewardItem>& item : _rewardItems) {
        if (item) item->StopAllSequences(false);
    }
    _openingTask.Stop();
    _countdownTask.Stop();
}

// Buttons

void BattlePassPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup();
}

void BattlePassPopup::OnHandleBackButton() {
    OnCloseButtonClicked();
}

void BattlePassPopup::OnShowBattlePassInfoButtonClicked() {
    PlayClickButtonAudio();
    _infoPanel->ShowInfoUI();
}

void BattlePassPopup::OnHideBattlePassInfoButtonClicked() {
    PlayClickButtonAudio();
    _infoPanel->HideInfoUI();
}

// Serves both the button that offers the pass and the one that says it is active, and tells them
// apart by the flag read at opening.
void BattlePassPopup::OnActivateBattlePassButtonClicked() {
    PlayClickButtonAudio();
    if (!_isBattlePassPremiumPurchased) return GoToBuyPopup();
    Controllers().InformationTextController->ShowInfoText("You already purchased\nTandix Pass!", -80, 30, false);
}

void BattlePassPopup::OnPremiumTitleButtonClicked() {
    PlayClickButtonAudio();
    GoToBuyPopup();
}

void BattlePassPopup::OnFreeTitleButtonClicked() {
    PlayClickButtonAudio();
}

// This close leaves the backdrop for the buy popup, and is not the pass's own close: its close callback stays unrun.
void BattlePassPopup::GoToBuyPopup() {
    // The callback captures nothing of this popup, so it does not depend on the popup still being
    // there when it runs.
    ClosePopup(false, {Unowned, [] { Popups().ShowBattlePassBuyPopup(std::make_shared<BattlePassBuyPopupArgs>()); }});
}

// The wording is chosen when the callback runs, not when the tap was refused. A connection that
// has come back in the meantime therefore gives the server message rather than the missing
// connection.
void BattlePassPopup::CloseWithConnectionMessage() {
    Popups().CloseActivePopup(false, {Unowned, [] {
                                          MessagePopupArgs message;
                                          message.Message =
                                              IsOnline() ? "Server Error!\nTry Again Later" : "No Connection!";
                                          Popups().ShowMessagePopup(message);
                                      }});
}

// Taps on the track

bool BattlePassPopup::IsNearBottom(Widget& item) {
    const Box view = _scroll->CanvasBox();
    const float y = item.CanvasPosition().y;
    return y - view.min.y < view.max.y - y;
}

void BattlePassPopup::ShowText(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft) {
    // The two bubbles are separate widgets, so whoever shows one hides the other; the chest
    // branches below do the same the other way round.
    _chestBubble->Hide();
    _textBubble->ShowMessage(message, at, showOnTop, showOnLeft);
}

// The order of the tests decides the answer. A claimed tier says so first; a chest tier only
// previews its contents, even when it is unlocked, and is claimed through its claim button; any
// other tier explains what is missing or is claimed by this very tap.
void BattlePassPopup::OnBattlePassFreeRewardItemClicked(BaseBattlePassRewardItem& item) {
    const Vec2 at = item.GetBattlePassFreeRewardItemPosition();
    const bool onTop = IsNearBottom(item);
    if (item.IsClaimedFreeReward) return ShowText(AlreadyClaimed, at, onTop, true);
    if (BattlePassController::IsChestBattlePassReward(item.RewardIndex)) {
        _textBubble->Hide();
        return _chestBubble->Show(*item.BattlePassFreeReward, at, onTop, true);
    }
    if (!item.IsUnlocked) return ShowText(PassLevels, at, onTop, true);
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimFree(item);
}

void BattlePassPopup::OnBattlePassPremiumRewardItemClicked(BaseBattlePassRewardItem& item) {
    const Vec2 at = item.GetBattlePassPremiumRewardItemPosition();
    const bool onTop = IsNearBottom(item);
    if (item.IsClaimedPremiumReward) return ShowText(AlreadyClaimed, at, onTop, false);
    if (BattlePassController::IsChestBattlePassReward(item.RewardIndex)) {
        _textBubble->Hide();
        return _chestBubble->Show(*item.BattlePassPremiumReward, at, onTop, false);
    }
    // Asked before the levels, so a player without the pass reads about the pass even on a tier
    // not yet reached. The chest preview above comes earlier still and needs neither.
    if (!_isBattlePassPremiumPurchased) return ShowText(ActivatePass, at, onTop, false);
    if (!item.IsUnlocked) return ShowText(PassLevels, at, onTop, false);
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimPremium(item);
}

// Goes to the claim without the item tap's tests for claimed and unlocked, so it relies on the
// item offering this button only while the tier can be claimed. The premium button works the same
// way.
void BattlePassPopup::OnClaimBattlePassFreeRewardItemClicked(BaseBattlePassRewardItem& item) {
    PlayClickButtonAudio();
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimFree(item);
}

void BattlePassPopup::OnClaimBattlePassPremiumRewardItemClicked(BaseBattlePassRewardItem& item) {
    PlayClickButtonAudio();
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimPremium(item);
}

void BattlePassPopup::OnBattlePassBonusBankRewardItemClicked(BonusBankBattlePassRewardItem& item) {
    const Vec2 at = item.GetBattlePassBonusBankRewardItemPosition();
    const bool onTop = IsNearBottom(item);
    // The bank is judged by the position read at opening: the index has to be 32, which means all
    // 31 tiers are reached. Premium and a full bank of levels are asked for after that.
    if (!BattlePassController::IsBonusBankBattlePassReward(_currentRewardIndex))
        return ShowText("Complete all stages to unlock Bonus Bank!", at, onTop, false);
    if (!_isBattlePassPremiumPurchased) return ShowText(ActivatePass, at, onTop, false);
    if (!item.IsClaimable) return ShowText(PassLevels, at, onTop, false);
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimBonusBank();
}

// Unlike the claim buttons of the tiers, this one repeats the tests of the item tap, with wording
// of its own for two of them, so it may be pressed while the bank cannot be claimed.
void BattlePassPopup::OnClaimBattlePassBonusBankRewardItemClicked(BonusBankBattlePassRewardItem& item) {
    PlayClickButtonAudio();
    const Vec2 at = item.GetBattlePassBonusBankRewardItemPosition();
    const bool onTop = IsNearBottom(item);
    if (!BattlePassController::IsBonusBankBattlePassReward(_currentRewardIndex))
        return ShowText(PassLevels, at, onTop, false);
    if (!_isBattlePassPremiumPurchased) return ShowText(ActivatePass, at, onTop, false);
    if (!item.IsClaimable) return ShowText("Pass levels to claim this reward!", at, onTop, false);
    if (!IsOnline()) return CloseWithConnectionMessage();
    ClaimBonusBank();
}

// Claims

void BattlePassPopup::ClaimFree(BaseBattlePassRewardItem& item) {
    SetPreloader(true);
    _battlePassClaimFreeRewardIndex = item.RewardIndex;
    _earnedBattlePassFreeReward = &_pass->GetAppropriateBattlePassFreeReward(item.RewardIndex);
    // Runs before the request leaves, so whoever opened the popup can prepare, for instance by
    // holding a balance still, before the answer changes it.
    if (const Action onStart = Args<BattlePassPopupArgs>().OnClaimBattlePassStart) onStart();
    _pass->ClaimBattlePassFreeReward(item.RewardIndex, {this, &BattlePassPopup::OnClaimBattlePassFreeReward});
}

void BattlePassPopup::ClaimPremium(BaseBattlePassRewardItem& item) {
    SetPreloader(true);
    _battlePassClaimPremiumRewardIndex = item.RewardIndex;
    _earnedBattlePassPremiumReward = &_pass->GetAppropriateBattlePassPremiumReward(item.RewardIndex);
    if (const Action onStart = Args<BattlePassPopupArgs>().OnClaimBattlePassStart) onStart();
    _pass->ClaimBattlePassPremiumReward(item.RewardIndex, {this, &BattlePassPopup::OnClaimBattlePassPremiumReward});
}

void BattlePassPopup::ClaimBonusBank() {
    SetPreloader(true);
    _battlePassClaimBonusBankRewardIndex = BattlePassController::BonusBankIndex;
    _earnedBattlePassBonusBankReward = &_pass->GetBattlePassBonusBankReward();
    if (const Action onStart = Args<BattlePassPopupArgs>().OnClaimBattlePassStart) onStart();
    _pass->ClaimBattlePassBonusBankReward({this, &BattlePassPopup::OnClaimBattlePassBonusBankReward});
}

// Gate for the claim answers. The result is logged even when the popup has closed, but the widgets
// are then left alone. A failed claim in an open popup only lifts the preloader, and the false
// returned keeps the caller from showing a reward.
bool BattlePassPopup::IsAnswerHeard(std::string_view logText, ReturnCodes returnCode) {
    const bool isClosed = IsPopupClosed();
    Controllers().SupportLogController->Log(
        fmt::format("{}{} - Is Popup Closed: {}", logText, ToString(returnCode), isClosed ? "True" : "False"),
        ClassName);
    if (isClosed) return false;
    SetPreloader(false);
    return returnCode == ReturnCodes::OK;
}

void BattlePassPopup::OnClaimBattlePassFreeReward(ReturnCodes returnCode, const ClaimBattlePassFreeRewardResponseDTO&) {
    if (!IsAnswerHeard("Battle Pass Claim Free Reward Response. Return Code: ", returnCode)) return;
    ShowLaneReward(false, _battlePassClaimFreeRewardIndex, *_earnedBattlePassFreeReward);
}

void BattlePassPopup::OnClaimBattlePassPremiumReward(ReturnCodes returnCode,
                                                     const ClaimBattlePassPremiumRewardResponseDTO&) {
    if (!IsAnswerHeard("Battle Pass Claim Premium Reward Response. Return Code: ", returnCode)) return;
    ShowLaneReward(true, _battlePassClaimPremiumRewardIndex, *_earnedBattlePassPremiumReward);
}

void BattlePassPopup::OnClaimBattlePassBonusBankReward(ReturnCodes returnCode,
                                                       const ClaimBattlePassBonusBankRewardResponseDTO&) {
    if (!IsAnswerHeard("Battle Pass Claim Bonus Bank Reward Response. Return Code: ", returnCode)) return;
    // What is shown is the bundle noted when the claim was sent; the response itself is not read
    // here.
    _bonusBankRewardPanel->ShowRewardUI("Bonus Bank", *_earnedBattlePassBonusBankReward,
                                        {this, &BattlePassPopup::OnClaimBattlePassBonusBankRewardButtonClicked});
    _bonusBankItem->ArrangeAppropriateUI();
}

// Chest tiers go to the chest panel, where videos can add to the contents; the others go to the
// lane's plain panel. Neither path marks the tier claimed yet, that happens when the player
// collects.
void BattlePassPopup::ShowLaneReward(bool isPremium, int rewardIndex, const ItemRewards& reward) {
    if (BattlePassController::IsChestBattlePassReward(rewardIndex)) {
        const ChestTypes type = isPremium ? ChestTypes::BattlePassPremium : ChestTypes::BattlePassFree;
        const ChestColor color = isPremium ? _pass->GetAppropriateBattlePassPremiumChestColor(rewardIndex)
                                           : _pass->GetAppropriateBattlePassFreeChestColor(rewardIndex);
        _chestRewardPanel->SetVisible(true);
        // The lane and the tier are captured by value, so collecting marks the tier this chest
        // came from without using the noted claim index.
        _chestRewardPanel->Setup(
            type, reward, Controllers().RewardController->CalculateBattlePassRVRewards(type),
            Controllers().UserController->GetChestRVLimit(), color,
            {this, [this, isPremium, rewardIndex](const ItemRewards& total, const ItemRewards& extras) {
                 OnChestCollected(isPremium, rewardIndex, total, extras);
             }});
        return;
    }
    EventRewardPanel& panel = isPremium ? *_premiumRewardPanel : *_freeRewardPanel;
    panel.ShowRewardUI(isPremium ? "Tandix Pass" : "Free Reward", reward,
                       isPremium ? Action{this, &BattlePassPopup::OnClaimBattlePassPremiumRewardButtonClicked}
                                 : Action{this, &BattlePassPopup::OnClaimBattlePassFreeRewardButtonClicked});
}

// The success callback runs at the tap, while the panel is still up. The item changes only after
// the panel has gone, so its claimed animation is not played behind it.
void BattlePassPopup::OnClaimBattlePassFreeRewardButtonClicked() {
    if (const auto onSuccess = Args<BattlePassPopupArgs>().OnClaimBattlePassSuccess)
        onSuccess(*_earnedBattlePassFreeReward);
    _freeRewardPanel->HideRewardUI({this, [this] {
                                        if (BaseBattlePassRewardItem* item = ItemOf(_battlePassClaimFreeRewardIndex)) {
                                            item->ClaimBattlePassFreeRewardItem();
                                            item->StartClaimFreeSequence(0.2f);
                                        }
                                    }});
}

void BattlePassPopup::OnClaimBattlePassPremiumRewardButtonClicked() {
    if (const auto onSuccess = Args<BattlePassPopupArgs>().OnClaimBattlePassSuccess)
        onSuccess(*_earnedBattlePassPremiumReward);
    _premiumRewardPanel->HideRewardUI({this, [this] {
                                           if (BaseBattlePassRewardItem* item =
                                                   ItemOf(_battlePassClaimPremiumRewardIndex)) {
                                               item->ClaimBattlePassPremiumRewardItem();
                                               item->StartClaimPremiumSequence(0.2f);
                                           }
                                       }});
}

// The bank starts again from nothing.
void BattlePassPopup::OnClaimBattlePassBonusBankRewardButtonClicked() {
    if (const auto onSuccess = Args<BattlePassPopupArgs>().OnClaimBattlePassSuccess)
        onSuccess(*_earnedBattlePassBonusBankReward);
    // The stored progress is cleared together with the fields. If it stayed at 10 and the player
    // came back with 3 new levels, SetState would cap it to 3, equal to the current value, and the
    // bar would stand at 3/10 without filling; from 0 it plays from 0 to 3.
    _bonusBankRewardPanel->HideRewardUI({this, [this] {
                                             _bonusBankItem->LockBattlePassBonusBankRewardItem();
                                             _currentUserIndexProgress = _previousUserIndexProgress = 0;
                                             Controllers().UserController->SetBattlePassPreviousUserIndexProgress(0);
                                             _sliderFill->SetValue(0);
                                             _sliderTierText->SetText("B");
                                             // The 10 repeats BonusBankPeriod as text, so the two
                                             // have to be changed together.
                                             _sliderFill->SetText("0/10");
                                         }});
}

// The chest's own goods came with the backend's claim; what videos added is granted here.
void BattlePassPopup::OnChestCollected(bool isPremium, int rewardIndex, const ItemRewards& total,
                                       const ItemRewards& extras) {
    // Only the extras are granted, as granting the total would pay the chest's own contents twice.
    // The success callback at the end gets the total, so what it shows covers both.
    if (extras.HasRewards()) _pass->ClaimBattlePassReward(extras);
    _chestRewardPanel->SetVisible(false);
    if (BaseBattlePassRewardItem* item = ItemOf(rewardIndex)) {
        if (isPremium) {
            item->ClaimBattlePassPremiumRewardItem();
            item->StartClaimPremiumSequence(0.2f);
        } else {
            item->ClaimBattlePassFreeRewardItem();
            item->StartClaimFreeSequence(0.2f);
        }
    }
    if (const auto onSuccess = Args<BattlePassPopupArgs>().OnClaimBattlePassSuccess) onSuccess(total);
}

// Animations

void BattlePassPopup::WriteCountdown() {
    _countdownText->SetText(
        TimeController::GetPrettyTimeText(_pass->GetRemainingTimestampToBattlePassFinish(), true, false));
}

Task BattlePassPopup::CountDown() {
    return EveryRealSecond([this] {
        WriteCountdown();
        // More than a plain question: the first caller to see that no time is left raises the
        // season's finish event, so this tick can announce the end while the popup is open. The
        // text is written first and so still reaches its last value.
        return !_pass->IsBattlePassFinished();
    });
}

void BattlePassPopup::WriteSliderTexts(int stage, int period) {
    // The factor lifts a fill that lands just under a whole level: 2.99 levels become about 3.05
    // and read as 3. A full bar of 10 gives 10.2, which still reads 10, and the min below holds
    // for longer periods, where 2 percent would add a whole level.
    const int shown = static_cast<int>(std::floor(_sliderFill->Value() * static_cast<float>(period) * 1.02f));
    _sliderFill->SetText(fmt::format("{}/{}", std::min(shown, period), period));
    _sliderTierText->SetText(_pass->IsBonusBankUnlocked(stage) ? "B" : fmt::format("{}", stage - 1));
}

// Runs through the stages from the old position to the new one. Going from tier 4 to tier 6,
// stages 4 and 5 fill to the end and empty again, and stage 6 stops at the current progress. The
// first stage starts from the old progress that PlaceMarkersAndSlider left on the bar, later ones
// from 0.
Task BattlePassPopup::PlaySliderFill() {
    // Shown for the whole fill; it bursts as each tier completes.
    _sliderParticle->SetAlpha(0);
    _sliderParticle->SetVisible(true);
    for (int stage = _previousRewardIndex; stage <= _currentRewardIndex; ++stage) {
        const int period = _pass->IsBonusBankUnlocked(stage)
                               ? BattlePassController::BonusBankPeriod
                               : _pass->GetAppropriateBattlePassUnlockRewardFrequency(stage);
        WriteSliderTexts(stage, period);
        co_await Seconds(0.2f);
        // The wait at the end of the loop watches this flag, not the sequence. A completed stage
        // lowers it at 1.5 s, when the bar is emptied, although its burst lasts until 2.1 s, so
        // the next stage need not wait for the sparkles.
        _isSliderPlaying = true;
        const auto writeTexts = [this, stage, period] {
            if (_isSliderPlaying) WriteSliderTexts(stage, period);
        };
        _sliderSequence = NewSequence();
        Widget& button = *_sliderButton;
        // Times within a completed stage: the bar fills from 0.2 to 1.2 s and is then set to
        // exactly 1, the bar swells until 1.5 s, and from there it is emptied, bursts and shrinks
        // back by 1.7 s.
        if (stage < _currentRewardIndex) {
            _sliderSequence.Insert(0.2f, _sliderFill->TweenValue(1, 1).Ease(Ease::InQuad))
                .InsertCallback(1.2f, [this] { _sliderFill->SetValue(1); })
                .Insert(1.2f, button.GetNode().TweenScale(1.06f, 0.3f).Ease(Ease::OutBack))
                .InsertCallback(1.5f,
                                [this] {
                                    _sliderFill->SetValue(0);
                                    _isSliderPlaying = false;
                                })
                .Insert(1.5f, Animate(1.0, 0.0, ParticleBurst,
                                      [this](double alpha) { _sliderParticle->SetAlpha(static_cast<float>(alpha)); }))
                .Insert(1.5f, button.GetNode().TweenScale(1, 0.2f).Ease(Ease::OutQuad))
                .InsertCallback(1.7f, [&button] { button.SetScale(1); });
            const std::string id = "battle_pass_" + Controllers().UserController->GetBattlePassData().battlePassId;
            // Reported under the track's index, which is one above the number on the bar: the
            // stage that reads 4 while it fills is sent as tier_5.
            _sliderSequence.OnUpdate({this, writeTexts}).OnComplete({this, [id, stage] {
                                                                         Controllers().AnalyticsController->Achievement(
                                                                             id, fmt::format("tier_{}", stage), "", "",
                                                                             std::nullopt);
                                                                     }});
        } else {
            const float target = period > 0 ? static_cast<float>(_currentUserIndexProgress) / period : 0;
            _sliderSequence.Insert(0.2f, _sliderFill->TweenValue(target, 1).Ease(Ease::OutQuad))
                .InsertCallback(1.2f, [this, target] { _sliderFill->SetValue(target); })
                .OnUpdate({this, writeTexts})
                .OnComplete({this, [this, writeTexts] {
                                 // Has to come before the flag is lowered, since the writer does
                                 // nothing once the flag is down. It leaves the text matching the
                                 // exact final value.
                                 writeTexts();
                                 _isSliderPlaying = false;
                             }});
        }
        co_await Until([this] { return !_isSliderPlaying; });
    }
    _sliderParticle->SetVisible(false);
}

// With nothing gained it only lifts the opening lock. New levels inside the same tier play the bar
// alone; a new tier also moves the marker bars, fills the tiers passed, scrolls the list and
// brings in the claim buttons, each step waiting for the one before.
Task BattlePassPopup::PlayProgressSequence() {
    const bool isSameIndex = _previousRewardIndex == _currentRewardIndex;
    if (!isSameIndex || _previousUserIndexProgress != _currentUserIndexProgress) co_await PlaySliderFill();
    if (!isSameIndex) {
        // The bars leave the tier last seen.
        _markerOutSequence = NewSequence();
        _markerOutSequence.Insert(0.2f, _firstMarker->GetNode().TweenLocalMoveX(-MarkerAway, 1).Ease(Ease::OutQuad))
            .Insert(0.2f, _secondMarker->GetNode().TweenLocalMoveX(MarkerAway, 1).Ease(Ease::OutQuad));
        co_await _markerOutSequence;

        // The tiers reached since fill one after another, while the list follows.
        for (int tier = _previousRewardIndex, k = 0; tier < _currentRewardIndex; ++tier, ++k) {
            // The second argument grows by the first for each tier: three tiers get 0.2, 0.76 and
            // 1.32. The scroll below runs alongside at 0.6 s a tier, from 0.2 to 2.0 s for those
            // three.
            if (BaseBattlePassRewardItem* item = ItemOf(tier)) item->StartFillSequence(0.56f, 0.2f + k * 0.56f);
        }
        // The bank needs its own branch because ItemOf gives null for its index; a null target
        // skips the scroll.
        Widget* target = _isCurrentBattlePassBonusBankUnlocked ? static_cast<Widget*>(_bonusBankItem.Get())
                                                               : ItemOf(_currentRewardIndex);
        if (target) {
            const double from = _scroll->ScrollPosition(), to = TargetOffsetOf(*target);
            const float seconds = static_cast<float>(_currentRewardIndex - _previousRewardIndex) * 0.6f;
            _scrollSequence = NewSequence();
            _scrollSequence.Insert(
                0.2f, Animate(from, to, seconds, [this](double y) { _scroll->ScrollTo(y); }).Ease(Ease::OutSine));
            co_await _scrollSequence;
        }

        if (!_isCurrentBattlePassBonusBankUnlocked) {
            // Placing the bars also resets them to the middle, so they are pushed out to the sides
            // after it, and then slide in around the new tier.
            PlaceMarkers(_currentRewardIndex);
            _firstMarker->SetOffset({-MarkerAway, 0});
            _secondMarker->SetOffset({MarkerAway, 0});
            _markerInSequence = NewSequence();
            _markerInSequence.Insert(0.2f, _firstMarker->GetNode().TweenLocalMoveX(0, 1).Ease(Ease::OutQuad))
                .Insert(0.2f, _secondMarker->GetNode().TweenLocalMoveX(0, 1).Ease(Ease::OutQuad));
            co_await _markerInSequence;
        } else {
            _firstMarker->SetVisible(false);
            _secondMarker->SetVisible(false);
        }

        // Their claim buttons grow in; the step ends with the last free one.
        int pending = 0;
        for (int tier = _previousRewardIndex; tier < _currentRewardIndex; ++tier) {
            BaseBattlePassRewardItem* item = ItemOf(tier);
            if (!item) continue;
            item->UnlockBattlePassRewardItem();
            if (!item->IsClaimedFreeReward) {
                // Only the free buttons are counted; the premium ones start at the same time and
                // nothing waits for them. The callbacks refer to this coroutine's own counter, and
                // the wait below keeps it alive until the last has run. With nothing to claim the
                // wait is over at once.
                ++pending;
                item->StartPrepareClaimFreeSequence(0.2f, {this, [&pending] { --pending; }});
            }
            if (_isBattlePassPremiumPurchased && !item->IsClaimedPremiumReward)
                item->StartPrepareClaimPremiumSequence(0.2f);
        }
        co_await Until([&pending] { return pending <= 0; });
    }
    SetOpeningLock(false);
}

// Right after premium was bought: every lock opens, from the last tier to the first, and the premium rewards
// already reached offer their claim.
Task BattlePassPopup::PlayUnlockSequence() {
    int pending = 0;
    for (auto item = _rewardItems.rbegin(); item != _rewardItems.rend(); ++item) {
        ++pending;
        (*item)->StartUnlockSequence(0.4f, {this, [&pending] { --pending; }});
    }
    // Starts at 2 because tier 1 is the in-app reward and is dealt with at the end. With a current
    // tier of 6, tiers 2 to 5 are unlocked here, and those with an unclaimed premium reward
    // prepare their claim.
    for (int tier = 2; tier < _currentRewardIndex; ++tier) {
        BaseBattlePassRewardItem* item = ItemOf(tier);
        if (!item) continue;
        item->UnlockBattlePassRewardItem();
        if (!item->IsClaimedPremiumReward) item->StartPrepareClaimPremiumSequence(1.8f);
    }
    co_await Until([&pending] { return pending <= 0; });
    SetOpeningLock(false);
    // The first tier's premium reward is shown as claimed without a request from this popup, and
    // only after all the locks have opened.
    if (BaseBattlePassRewardItem* first = ItemOf(1)) {
        first->ClaimBattlePassPremiumRewardItem();
        first->StartClaimPremiumSequence(0.2f);
    }
}

}  // namespace tandix
