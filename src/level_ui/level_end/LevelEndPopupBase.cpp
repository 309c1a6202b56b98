/*
 * Works out where the player goes after a finished level and stacks the panels below the dialog.
 * Begin stores the level, date, outcome and quest state that the later steps read. Present then
 * lays out a dialog made by the derived class, with the sliding panels concealed, and ShowPanels
 * brings those in once the popup stands. The ways on are built as actions holding copies of what
 * they need, so they can run after the popup has closed.
 */
#include "level_ui/level_end/LevelEndPopupBase.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/consent/IDFAController.h"
#include "core/consent/IDFADTO.h"
#include "core/events/EventManager.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/boosters/CrownRushPanel.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/level_end/CrossPromotionLevelEndDTO.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "platform/device/Device.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float PanelWidth = 860;
constexpr int LevelsBetweenMenuVisits = 5;

struct EventBanner {
    std::string_view eventType;
    const char* picture;
    const char* text;
};

constexpr EventBanner EventBanners[] = {
    {"streak", "🚀", "Space Flight reward unlocked!"},
    {"collect", Icon::Gift, "Collection reward unlocked!"},
    {"saga", "🗺️", "A new stage is ready!"},
};

CyclicEventControllerBase* CurrentEvent() {
    return Controllers().EventCycleController->GetCurrentEventController();
}

// A seasonal event counts until its info popup has been shown, a cyclic one as long as its
// controller still wants its starter popup.
bool HasEventToIntroduce() {
    const SeasonalEventProgressDTO* seasonal = Controllers().UserController->GetSeasonalEventProgress();
    if (Controllers().SeasonalEventController->IsEventActive() && seasonal && !seasonal->infoPopupShown) return true;
    return CurrentEvent() && CurrentEvent()->ShouldShowEventStarterPopup();
}

Ui SeasonalProgress() {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    // The player's level must be above the unlock level: with an unlock level of 10 the panel is
    // missing at 10 and appears at 11.
    if (!event.IsEventActive() || event.GetUnlockLevel() >= Controllers().UserController->GetUserLevel()) return {};
    const auto panel = View<SeasonalEventProgressPanel>();
    panel->Init();
    return panel;
}

/// A card below the dialog: a picture, a line of text and a button.
Ui Notice(const Swatch& swatch, const Ui& picture, const char* text, const Ui& button) {
    return Card(swatch, {picture, Label(text, swatch.Text(42)).Lines(2).Grow(), button})
        .Horizontal()
        .Gap(16)
        .Width(PanelWidth);
}

// Transparent and closed to input, but still part of the layout, so the panel keeps its room.
// Accepts null because the panels are optional.
void Conceal(Widget* panel) {
    if (!panel) return;
    panel->SetAlpha(0);
    panel->SetBlocksInput(false);
}

void SlideIn(Widget& panel, Vec2 from) {
    panel.SetAlpha(1);
    panel.SetBlocksInput(true);
    panel.SetOffset(from);
}

}  // namespace

void LevelEndPopupBase::Begin(const DateTime& challengeDate, int level, bool isSuccess, std::string placement) {
    _challengeDate = challengeDate;
    _level = level;
    _isSuccess = isSuccess;
    // IsChallenge reads _challengeDate, so the date has to be stored first. A challenge turns
    // "LevelEnd" into "DailyChallengeLevelEnd".
    _placement = IsChallenge() ? "DailyChallenge" + placement : placement;
    const LiveOpsStates quest = EventManager::DoFireGetTreasureQuestStateEvent();
    _isTreasureQuestUnderWay = quest == LiveOpsStates::InProgress || quest == LiveOpsStates::Reward;
}

// A visit that is due counts only after a win, whereas either of the two treasure quest conditions
// is enough whatever the outcome.
bool LevelEndPopupBase::CheckReturnToMainMenuRequirements() const {
    // _level is the next one to play, so the remainder test is met at 4, 9, 14 and so on, that is
    // after levels 3, 8 and 13.
    const bool isVisitDue = Controllers().SessionDataController->ShouldReturnMainMenuForChest ||
                            _level % LevelsBetweenMenuVisits == LevelsBetweenMenuVisits - 1 || HasEventToIntroduce();
    return (_isSuccess && isVisitDue) || Controllers().TreasureQuest->IsFirstTimeOpen() || _isTreasureQuestUnderWay;
}

bool LevelEndPopupBase::CanShowTreasureQuestProgress() {
    return Controllers().TreasureQuest->CanPlayWinningAnimation();
}

// The panels that slide in later have their room from the start, so that the dialog does not jump.
void LevelEndPopupBase::Present(const Ui& dialog, std::optional<int> crossPromotionLevel) {
    UiList parts = {dialog, SeasonalProgress()};
    if (!IsChallenge() && Controllers().CrownRushController->IsCrownRushAvailable()) {
        // The panel starts at the tier kept for the session; ShowCrownRushPanel later animates it
        // to the user's present tier.
        const CrownRushTiers previousTier = Controllers().SessionDataController->CurrentCrownRushTier;
        parts.push_back(View<CrownRushPanel>(previousTier).Width(700).Bind(_crownRushPanel));
    }

    const auto& promotion = *Controllers().ConfigController->CrossPromotionLevelEndConfig;
    // A banner for an event reward takes the place of the advertisement. An empty
    // crossPromotionLevel compares below any number, which also leaves the advertisement out.
    if (const Ui banner = BuildEventBanner(); banner.Get()) {
        parts.push_back(banner);
    } else if (promotion.shouldShowCrossPromotionVideo && crossPromotionLevel >= promotion.minLevelToShow) {
        parts.push_back(BuildCrossPromotionPanel().Bind(_crossPromotionPanel));
    }
    if (Controllers().IdfaController->ShouldShowIdfaBanner()) {
        const Ui button =
            Button("Show").Compact().Named("tracking").OnTap(this, &LevelEndPopupBase::OnIdfaButtonClicked);
        parts.push_back(
            Notice(Theme::Blue, Picture(Icon::Shield).Size(120), "Get ads that suit you", button).Bind(_idfaBanner));
    }

    Add(PopupColumn(parts));
    Conceal(_crownRushPanel);
    Conceal(_crossPromotionPanel);
}

Ui LevelEndPopupBase::BuildClearHeader(const std::string& text) {
    const auto star = [](float side, float x, float y, float tilt) {
        return Picture(Icon::Star).Size(side).Pin(Anchor::Center, x, y).Rotation(tilt);
    };
    const UiList stars = {Rays(720), star(190, -220, -26, 14), star(250, 0, 6, 0), star(190, 220, -26, -14),
                          Sparkles()};
    return Column({Stack(stars).Size(700, 260), Label(text, Theme::Huge.Sized(92))}).Gap(0);
}

// A challenge leads back to the calendar, by a small icon beside a main button or by a labelled
// Continue when there is none. Otherwise the home button is left out after a win that returns to
// the menu anyway, since Next then leads there. A loss keeps it whatever the quest state.
Ui LevelEndPopupBase::BuildButtons(const Ui& mainButton) {
    Ui wayOut;
    if (IsChallenge()) {
        wayOut = mainButton.Get() ? SideIconButton(Icon::TabDaily) : Button("Continue").WithIcon(Icon::TabDaily);
        wayOut.Named("calendar");
    } else if (!_isSuccess || !CheckReturnToMainMenuRequirements()) {
        wayOut = SideIconButton(Icon::Home).Named("home").Bind(_homeButton);
    }
    if (wayOut.Get()) wayOut.OnTap(this, &LevelEndPopupBase::OnHomeButtonClicked);
    return Row({wayOut, mainButton}).Gap(28).Bind(_buttons);
}

Ui LevelEndPopupBase::BuildNextButton() {
    return Button("Next").FontSize(76).Size(480, 160).Shine().Named("next").OnTap(
        this, &LevelEndPopupBase::OnNextButtonClicked);
}

// Yields nothing without a current event, without a new reward, or when the event's type has no
// entry in EventBanners.
Ui LevelEndPopupBase::BuildEventBanner() {
    CyclicEventControllerBase* event = CurrentEvent();
    if (!event || !event->GetNewRewardAvailable()) return {};
    const auto* banner = std::ranges::find(EventBanners, event->GetEventType(), &EventBanner::eventType);
    if (banner == std::end(EventBanners)) return {};
    const Ui button =
        Button("Go").Compact().Named("event").OnTap(this, &LevelEndPopupBase::OnCheckStreakEventOutButtonClicked);
    return Notice(Theme::Orange, Picture(banner->picture).Size(120).Wiggle(), banner->text, button);
}

Ui LevelEndPopupBase::BuildCrossPromotionPanel() {
    const Ui trailer = Flipbook({"🧩", "🎲", "🎯", "🎳"}, 0.6f).Size(120);
    const Ui button = Button("Get")
                          .Compact()
                          .Named("cross-promotion")
                          .OnTap(this, &LevelEndPopupBase::OnCrossPromotionPlayButtonClicked);
    return Notice(Theme::Blue, trailer, "Try our other puzzle game!", button);
}

void LevelEndPopupBase::ShowPanels(float crownRushSeconds) {
    // The answer may have changed while another popup was stacked on top, so it is asked for
    // again.
    if (_idfaBanner) _idfaBanner->SetVisible(Controllers().IdfaController->ShouldShowIdfaBanner());
    ShowCrownRushPanel(crownRushSeconds);
    ShowCrossPromotionPanel();
}

void LevelEndPopupBase::ShowCrownRushPanel(float seconds) {
    if (!_crownRushPanel) return;
    SlideIn(*_crownRushPanel, {0, -400});
    // The tier animation waits for the slide to finish, and the user's tier is read only then.
    _crownRushPanel->TweenLocalMove(Vec3(0), seconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        _crownRushPanel->AnimateTo(Controllers().UserController->GetCrownRushTier());
    });
}

void LevelEndPopupBase::ShowCrossPromotionPanel() {
    if (!_crossPromotionPanel) return;
    Controllers().AnalyticsController->SendCrossPromoLevelEndShowedEvent();
    SlideIn(*_crossPromotionPanel, {Theme::DesignSize.x, 0});
    _crossPromotionPanel->TweenLocalMove(Vec3(0), 0.2f);
}

void LevelEndPopupBase::SetButtonsInteractableStatus(bool interactable) {
    _buttons->SetInteractable(interactable);
}

void LevelEndPopupBase::OnLeaving() {
    Conceal(_crossPromotionPanel);
}

void LevelEndPopupBase::AskForRemoveAdsOffer() {
    if (Controllers().ConfigController->RemoveAdsPopupABStatus == 1) {
        Controllers().SessionDataController->ShouldInGameRemoveAdsOfferPopupShowAfterSceneChange = true;
    }
}

Action LevelEndPopupBase::LeaveForMenu() const {
    return {Unowned, [placement = _placement] {
                LevelExits::ShowLevelEndInterstitial(placement);
                LevelExits::OpenMenu();
            }};
}

Action LevelEndPopupBase::LeaveForLevel(const DateTime& challengeDate) const {
    return {Unowned, [placement = _placement, challengeDate] {
                LevelExits::ShowLevelEndInterstitial(placement);
                LevelExits::OpenLevel(challengeDate);
            }};
}

// The arguments are prepared right away, but the booster popup opens only when the returned action
// is run; onPlay is what its play button then does.
Action LevelEndPopupBase::PickBoosters(const DateTime& challengeDate, Action onPlay) {
    PreLevelPowerUpPopupArgs args = LevelExits::PreLevelArgs(challengeDate);
    args.OnPlayButtonClicked = std::move(onPlay);
    return {Unowned, [args] { Popups().ShowPreLevelPowerUpPopup(args); }};
}

// Tries three ways in order. A treasure quest win is shown first, with the trip to the menu handed
// along as what follows. Next comes a direct return to the menu if one is due. Otherwise the popup
// closes, the player picks boosters, and the interstitial and a normal level follow.
void LevelEndPopupBase::OnNextButtonClicked() {
    PlayClickButtonAudio();
    OnLeaving();
    AskForRemoveAdsOffer();
    if (CanShowTreasureQuestProgress()) {
        EventManager::DoFireShowTreasureQuestProgressPopupEvent(
            {TreaseQuestJoinedPopupState::LevelComplete, LeaveForMenu()});
        ClosePopup();
    } else if (CheckReturnToMainMenuRequirements()) {
        LeaveForMenu()();
    } else {
        ClosePopup(false, PickBoosters({}, LeaveForLevel({})));
    }
}

void LevelEndPopupBase::OnHomeButtonClicked() {
    PlayClickButtonAudio();
    OnLeaving();
    // Splits what LeaveForMenu does in one go: the interstitial is requested before the popup is
    // told to close, and the menu opens from the close action.
    LevelExits::ShowLevelEndInterstitial(_placement);
    ClosePopup(true, [] { LevelExits::OpenMenu(); });
}

// Back acts as a press of the home button, so it does nothing where that button is missing or
// cannot be pressed.
void LevelEndPopupBase::OnHandleBackButton() {
    if (_homeButton && _homeButton->IsInteractableInHierarchy()) OnHomeButtonClicked();
}

void LevelEndPopupBase::OnCheckStreakEventOutButtonClicked() {
    if (CurrentEvent() && CurrentEvent()->IsEventActive()) CurrentEvent()->SetUserCheckingOutNewRewards();
    OnHomeButtonClicked();
}

void LevelEndPopupBase::OnCrossPromotionPlayButtonClicked() {
    PlayClickButtonAudio();
    OnLeaving();
    Controllers().AnalyticsController->SendCrossPromoLevelEndClickedEvent();
    const std::string& link = Controllers().ConfigController->CrossPromotionLevelEndConfig->googlePlayURL;
    Device::OpenUrl(Controllers().AdjustController()->UpdateTrackerLink(link));
}

void LevelEndPopupBase::OnIdfaButtonClicked() {
    PlayClickButtonAudio();
    // The new popup is stacked on this one, which stays open, but OnLeaving is still needed to
    // stop a countdown running beneath it.
    OnLeaving();
    Popups().ShowIDFAPopup({.Stack = true});
}

void LevelEndPopupBase::ClosePopup(bool closeDark, Action onClose) {
    Popup::ClosePopup(closeDark, std::move(onClose));
    // The cooldown is set only if the banner is still due at closing, so a popup without one does
    // not set it.
    if (Controllers().IdfaController->ShouldShowIdfaBanner()) {
        Controllers().UserController->SetIdfaBannerCooldown(
            Controllers().ConfigController->IdfaConfig->endLevelBannerDisplayCooldown);
    }
}

void LevelEndPopupBase::OnPopupHideStarted() {
    Conceal(_crownRushPanel);
    Conceal(_crossPromotionPanel);
}

}  // namespace tandix
