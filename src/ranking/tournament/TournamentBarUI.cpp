/*
 * Turns the player's tournament state into one side button with an icon, caption or countdown,
 * warning badge and flying stars. While enabled it listens to three TournamentController events,
 * which OnDisable removes again. A popup's opening and closing frame a claim: OnRewardClaim passes
 * the gold to HoldGold, and OnPopupClose lets it fly once the bar is laid out anew. The bar keeps
 * no copy of the tournament, but asks the controller at each layout and countdown check.
 */
#include "ranking/tournament/TournamentBarUI.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Node.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ranking/tournament/TournamentController.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CoinFlight.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

// Dereferences the controller without a check, so code that may run during teardown has to test it
// first, as OnDisable does.
TournamentController& Tournaments() {
    return *Controllers().TournamentController;
}

constexpr float StarSpread = 20;

}  // namespace

TournamentBarUI::TournamentBarUI() : TimedSideButton(Icon::Trophy, "Join", Theme::Orange) {}

void TournamentBarUI::BuildLayout() {
    TimedSideButton::BuildLayout();
    GetNode().name = "tournament";
    Add(Sparkles().Size(MedallionSize.x, MedallionSize.y).At(Anchor::Top).NoInput().Hidden().Bind(_shimmer));
    // Behind the caption, so that the stars never hide what it says.
    _shimmer->GetNode().SetSiblingIndex(CaptionPill().GetNode().SiblingIndex());
    Add(Badge("!").Hidden().Bind(_warning));
    Add(View<CoinFlight>().Pin(Anchor::Center).Bind(_stars));
    SetOnTap({this, [this] {
                  PlayButtonClick();
                  OnButtonClicked();
              }});
}

void TournamentBarUI::OnEnable() {
    TimedSideButton::OnEnable();
    SetPopupShowing(false);
    ForgetHeldGold();
    // The count is taken before the conditions below are tested, so it is taken even when no stars
    // fly.
    const int stars = Controllers().SessionDataController->LastTournamentStarCollectAmount.Take();
    if (stars > 0 && Tournaments().IsUserJoinedTournament() && !Tournaments().IsTournamentFinished()) FlyStars(stars);
    ArrangeAppropriateUI();
    TournamentController& tournaments = Tournaments();
    tournaments.OnTournamentRewardClaim.Add(this, &TournamentBarUI::OnRewardClaim);
    tournaments.OnTournamentPopupOpen.Add(this, &TournamentBarUI::OnPopupOpen);
    tournaments.OnTournamentPopupClose.Add(this, &TournamentBarUI::OnPopupClose);
}

void TournamentBarUI::OnDisable() {
    // Stopped before the early return, so the countdown ends even when the controllers are already
    // gone.
    StopCountdown();
    if (!ControllerManager::Instance() || !Controllers().TournamentController) return;
    TournamentController& tournaments = Tournaments();
    tournaments.OnTournamentRewardClaim.Remove(this, &TournamentBarUI::OnRewardClaim);
    tournaments.OnTournamentPopupOpen.Remove(this, &TournamentBarUI::OnPopupOpen);
    tournaments.OnTournamentPopupClose.Remove(this, &TournamentBarUI::OnPopupClose);
}

void TournamentBarUI::ArrangeAppropriateUI() {
    TournamentController& tournaments = Tournaments();
    const bool isJoined = tournaments.IsUserJoinedTournament();
    // The joined test has to stay: with DEBUG_SHOW_PRO_TOURNEY set, IsUserInProTournament is true
    // for a player in no tournament too.
    SetPicture(isJoined && tournaments.IsUserInProTournament() ? Icon::ProPass : Icon::Trophy);
    if (isJoined && !tournaments.IsTournamentFinished()) {
        StartCountdown();
    } else {
        StopCountdown();
        SetCaption(isJoined ? "Finished" : "Join");
        ShowWarning();
    }
    SetVisible(true);
}

std::string TournamentBarUI::CountdownText() const {
    return CountdownLabel::Clock(Tournaments().GetRemainingTimestampToTournamentFinish());
}

bool TournamentBarUI::IsCountdownOver() {
    return Tournaments().IsTournamentFinished();
}

void TournamentBarUI::OnButtonClicked() {
    SessionDataController& session = *Controllers().SessionDataController;
    if (session.ShouldTournamentNicknamePopupShow && !Controllers().UserController->IsNicknameChanged()) {
        // Cleared before the popup opens, so the next tap goes straight to the tournament. Closing
        // the nickname popup opens the tournament popup, so this tap still leads there.
        session.ShouldTournamentNicknamePopupShow = false;
        NicknamePopupArgs args;
        args.OnPopupClose = {this, [] { Tournaments().ShowTournamentPopup(); }};
        return Popups().ShowNicknamePopup(std::move(args));
    }
    Tournaments().ShowTournamentPopup();
}

// A shrink started by HideWarning may still be running, and its completion would hide the badge
// again, so it is killed first. The scale is reset because a finished shrink leaves it at 0.
void TournamentBarUI::ShowWarning() {
    _warningTween.Kill();
    _warning->SetScale(1);
    _warning->SetVisible(true);
    _shimmer->SetVisible(true);
}

// The shimmer goes at once, while an animated badge stays visible until its shrink completes. A
// badge already hidden starts no tween.
void TournamentBarUI::HideWarning(bool animated) {
    _shimmer->SetVisible(false);
    if (!_warning->IsVisible()) return;
    if (!animated) return _warning->SetVisible(false);
    _warningTween.Kill();
    _warningTween = _warning->GetNode().TweenScale(0, 0.25f).Ease(Ease::OutQuad).Unscaled().OnComplete(this, [this] {
        _warning->SetVisible(false);
    });
}

// The flight shows at most MaxFlyingStars pictures: 3 stars send 3, while 12 send 5.
void TournamentBarUI::FlyStars(int stars) {
    if (stars <= 0) return;
    _stars->Launch({.target = Handle<Widget>(*this),
                    .shake = 0.1f,
                    .picture = Icon::Star,
                    .sound = nullptr,
                    .count = std::min(stars, MaxFlyingStars),
                    .from = Vec2(0, 0),
                    .randomMinX = -StarSpread,
                    .randomMaxX = StarSpread,
                    .randomMinY = -StarSpread,
                    .randomMaxY = StarSpread,
                    .peakScale = 1.75f,
                    .endScale = 1.2f});
}

void TournamentBarUI::OnPopupOpen() {
    SetPopupShowing(true);
    ForgetHeldGold();
}

void TournamentBarUI::OnRewardClaim(const TournamentReward& reward) {
    HideWarning(true);
    HoldGold(reward.GoldRewardAmount);
}

// The layout is redone first because a claim has left the tournament: the caption returns to
// "Join", and ShowWarning stops the shrink that OnRewardClaim began.
void TournamentBarUI::OnPopupClose() {
    SetPopupShowing(false);
    ArrangeAppropriateUI();
    FlyHeldGold();
}

}  // namespace tandix
