/*
 * Runs a button that pays out a reward for a watched video or a spent skip-it. Its look follows
 * two things, whether an ad is loaded and whether it is unlocked, and while no ad is there a task
 * keeps asking for one. A tap spends a skip-it, opens a choice or starts the video, and each way
 * to the reward ends in the same grant. `Setup` must come first, since taps do nothing before it.
 */
#include "ui/widgets/RVButton.h"

#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "core/ControllerManager.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

constexpr float AdCheckSeconds = 1;

SkipItsController& SkipIts() {
    return *Controllers().SkipItsController;
}

}  // namespace

RVButton::RVButton(std::string caption, const Swatch& swatch)
    : ButtonWidget(swatch), _initialCaption(std::move(caption)) {}

void RVButton::BuildLayout() {
    EditRules().minSize = {300, 148};
    SetWidgetName("watch");
    SetIcon(Icon::Video);
    SetText(_initialCaption);
    _skipItsCount = Add(Badge("0", Theme::Purple).Hidden());
    SetOnTap({this, &RVButton::OnRewardedButtonClicked});
}

void RVButton::OnEnable() {
    // Passes the current flag back in, so the badge follows the new count and the flag drops when
    // none are left.
    const auto refresh = [this] { SetUseSkipIts(_useSkipIts); };
    _skipItsUpdatedEventGuid =
        Controllers().EventSystemController->SubscribeToEvent<SkipItsUpdatedEvent>({this, refresh});
    // Disabling stopped the ad check, so the state is read anew and the check restarted if needed.
    ArrangeAppropriateUI();
}

void RVButton::OnDisable() {
    StopAdCheckCoroutine();
    // The registry may be gone before this button is.
    if (const ControllerManager* registry = ControllerManager::Instance())
        registry->EventSystemController->UnsubscribeFromEvent(_skipItsUpdatedEventGuid);
}

void RVButton::Setup(std::string placementType, const std::string& text, bool useSkipIts, bool showSkipItsPopup,
                     Action onRVWatched, Action onButtonClicked) {
    _placementType = std::move(placementType);
    _useSkipIts = useSkipIts;
    _showSkipItsPopup = showSkipItsPopup;
    _onRVWatched = std::move(onRVWatched);
    _onButtonClicked = std::move(onButtonClicked);
    // Setup also unlocks, so a lock must be set after it, not before.
    _unlocked = _setupComplete = true;
    if (!text.empty()) SetText(text);
    ArrangeAppropriateUI();
}

void RVButton::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    ArrangeAppropriateUI();
}

void RVButton::SetUseSkipIts(bool useSkipIts) {
    // With the popup, the choice is made there, so the button's own icon and badge stay as they
    // are.
    if (_showSkipItsPopup) return;
    _useSkipIts = useSkipIts && SkipIts().GetSkipIts() > 0;
    SetIcon(_useSkipIts ? Icon::SkipIt : Icon::Video);
    _skipItsCount->SetText(SkipIts().GetTruncatedSkipItsString());
    _skipItsCount->SetVisible(_useSkipIts);
}

void RVButton::ArrangeAppropriateUI() {
    // While disabled nothing is started; `OnEnable` calls this again.
    if (!IsActiveAndEnabled() || !_setupComplete) return;
    SetUseSkipIts(_useSkipIts);
    ShowReady(IsAdLoaded());
    // When the ad comes, `ShowReady` still respects the lock.
    if (IsLoading()) StartAdCheckCoroutine({this, [this] { ShowReady(true); }});
}

void RVButton::ShowReady(bool ready) {
    SetLoading(!ready);
    SetInteractable(ready && _unlocked);
}

bool RVButton::IsAdLoaded() const {
    return Controllers().RvHybridController->IsAdLoaded(_placementType);
}

void RVButton::StartAdCheckCoroutine(Action onRewardedLoaded) {
    if (!_adCheckCoroutine.IsRunning()) _adCheckCoroutine = Run(WaitForAd(std::move(onRewardedLoaded)));
}

Task RVButton::WaitForAd(Action onRewardedLoaded) {
    while (!IsAdLoaded()) co_await RealSeconds(AdCheckSeconds);
    onRewardedLoaded();
}

void RVButton::OnRewardedButtonClicked() {
    if (_handlingClick || !_setupComplete) return;
    PlayButtonClick();
    _onButtonClicked();

    // The count is read again at the tap, and a skip-it comes before the ad check because it needs
    // no ad.
    if (_useSkipIts && SkipIts().GetSkipIts() > 0) {
        SkipIts().UseSkipIt(_placementType + "_rv_button");
        GrantReward();
    } else if (!IsAdLoaded()) {
        // The ad has gone since the button was shown ready, so this brings back the spinner and
        // the check.
        ArrangeAppropriateUI();
    } else if (_showSkipItsPopup) {
        SkipItPopupArgs args{.OnSkipItUsed = {this, &RVButton::GrantReward},
                             .OnWatchAdButtonClicked = {this, &RVButton::ShowVideo}};
        args.Stack = true;
        Popups().ShowSkipItsPopup(std::move(args));
    } else {
        ShowVideo();
    }
}

void RVButton::ShowVideo() {
    // Set before the call, so that a callback made during it is not overwritten.
    _handlingClick = true;
    const Action release{this, [this] { _handlingClick = false; }};
    // Each of the three callbacks clears the flag; if it stayed set, all later taps would be
    // ignored.
    Controllers().RvHybridController->ShowRV(_placementType, {this, &RVButton::GrantReward}, release, release);
}

void RVButton::GrantReward() {
    _onRVWatched();
    _handlingClick = false;
}

}  // namespace tandix
