/*
 * Shows the score of an endless run beside the player's best and leads on to another run, the
 * leaderboard or the menu. ArrangePopup copies the score out of the arguments and builds the
 * dialog. A replay without lives goes through the life popup first; the leaderboard closes this
 * popup and brings it back afterwards with the same score.
 */
#include "level_ui/level_end/InfinityLevelEndPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeController.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* Placement = "InfinityLevelEnd";

void LeaveForMenu() {
    LevelExits::ShowLevelEndInterstitial(Placement);
    LevelExits::OpenMenu();
}

// The first callback goes straight to the level with no interstitial; the second leaves for the
// menu and does ask for one.
void AskForLife() {
    LevelExits::AskForLife(ShowLifePopupLocations::EndGame, [] { LevelExits::OpenLevel(); }, [] { LeaveForMenu(); });
}

}  // namespace

void InfinityLevelEndPopup::ArrangePopup() {
    const UserController& user = *Controllers().UserController;
    _score = Args<InfinityLevelEndPopupArgs>().Score;
    const Ui rankUp = Badge("Rank up!", Theme::Green).Pin(Anchor::Top, 0, 14).Hidden().Bind(_leaderboardRankUp);
    const UiList buttons = {
        SideIconButton(Icon::TabLeaderboard)
            .With(rankUp)
            .Named("leaderboard")
            .OnTap(this, &InfinityLevelEndPopup::OnLeaderboardButtonClicked),
        Button("Play Again")
            .Size(520, 160)
            .Shine()
            .Named("retry")
            .OnTap(this, &InfinityLevelEndPopup::OnReplayButtonClicked),
    };
    const UiList content = {
        Prize(Icon::Trophy, 280),
        Label(std::to_string(_score), Theme::Huge),
        Well({Picture(Icon::Crown).Size(96), Label(fmt::format("Best {}", user.GetUserHighScore()), Theme::Strong)})
            .Horizontal(),
        Row(buttons).Gap(28).Margin({0, 20, 0, 0}),
    };
    Add(Dialog("Your Score", content).OnClose(this, &InfinityLevelEndPopup::OnCloseButtonClicked));
    // Comes last because it reveals the badge through the handle that was bound while the dialog
    // was being built.
    CheckLeaderboardRankUpShowRequirement();
}

void InfinityLevelEndPopup::CheckLeaderboardRankUpShowRequirement() {
    if (Controllers().UserController->GetUserTotalScore() != 1) ShowLeaderboardRankUp();
}

void InfinityLevelEndPopup::ShowLeaderboardRankUp() {
    _leaderboardRankUp->SetVisible(true);
    _leaderboardRankUp->GetNode().TweenLocalMoveY(5, 0.6f).Ease(Ease::Linear).Yoyo(Tween::Forever);
}

void InfinityLevelEndPopup::HideLeaderboardRankUp() {
    _leaderboardRankUp->KillTweens();
}

void InfinityLevelEndPopup::OnReplayButtonClicked() {
    PlayClickButtonAudio();
    // Lives are checked before the interstitial, so a player without one is led to the life popup
    // instead, as the close action of this popup.
    if (Controllers().LifeController->IsLifeEmpty()) return ClosePopup(false, [] { AskForLife(); });
    LevelExits::ShowLevelEndInterstitial(Placement);
    LevelExits::OpenLevel();
}

void InfinityLevelEndPopup::OnLeaderboardButtonClicked() {
    PlayClickButtonAudio();
    HideLeaderboardRankUp();
    // Captures the score by value and has no owner, because this popup has been closed by the time
    // the leaderboard closes and calls it.
    const Action reopen{Unowned, [score = _score] { Popups().ShowInfinityLevelEndPopup({.Score = score}); }};
    ClosePopup(false, {this, [reopen] { Popups().ShowLeaderboardPopup({.OnPopupClose = reopen}); }});
}

void InfinityLevelEndPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    LeaveForMenu();
}

}  // namespace tandix
