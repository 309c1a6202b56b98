#include "level_ui/level_end/InfinityLevelEndPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "economy/lives/LifeController.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr const char* Placement = "InfinityLevelEnd";

void LeaveForMenu() {
    LevelExits::ShowLevelEndInterstitial(Placement);
    LevelExits::OpenMenu();
}

void AskForLife() {
    LevelExits::AskForLife(ShowLifePopupLocations::EndGame, [] { LevelExits::OpenLevel(); }, [] { LeaveForMenu(); });
}

}  // namespace

void InfinityLevelEndPopup::ArrangePopup() {
    const UserController& user = *Controllers().UserController;
    const Ui rankUp = Badge("Rank up!", Theme::Green)
                          .Pin(Anchor::Top, 0, 14)
                          .Hidden(user.GetUserTotalScore() == 1)
                          .Bind(_leaderboardRankUp);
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
        Label(std::to_string(Args<InfinityLevelEndPopupArgs>().Score), Theme::Huge),
        Well({Picture(Icon::Crown).Size(96), Label(fmt::format("Best {}", user.GetUserHighScore()), Theme::Strong)})
            .Horizontal(),
        Row(buttons).Gap(28).Margin({0, 20, 0, 0}),
    };
    Add(Dialog("Your Score", content).OnClose(this, &InfinityLevelEndPopup::OnCloseButtonClicked));
    _leaderboardRankUp->GetNode().TweenLocalMoveY(5, 0.6f).Ease(Ease::Linear).Yoyo(Tween::Forever);
}

void InfinityLevelEndPopup::OnReplayButtonClicked() {
    PlayClickButtonAudio();
    if (Controllers().LifeController->IsLifeEmpty()) return ClosePopup(false, [] { AskForLife(); });
    LevelExits::ShowLevelEndInterstitial(Placement);
    LevelExits::OpenLevel();
}

void InfinityLevelEndPopup::OnLeaderboardButtonClicked() {
    PlayClickButtonAudio();
    _leaderboardRankUp->KillTweens();
    const Action reopen{Unowned, [score = Args<InfinityLevelEndPopupArgs>().Score] {
                            Popups().ShowInfinityLevelEndPopup({.Score = score});
                        }};
    ClosePopup(false, {this, [reopen] { Popups().ShowLeaderboardPopup({.OnPopupClose = reopen}); }});
}

void InfinityLevelEndPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    LeaveForMenu();
}

}  // namespace tandix
