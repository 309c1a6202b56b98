/*
 * Asks whether the player really wants to give up the level, and shows what that would cost.
 * AskOver takes the stakes from the pause popup's arguments. Each press of Quit brings up the next
 * warning until none is left, and only then does the popup close and go on to `OnQuit`. When the
 * treasure quest can be shown, the level's failure is announced first and `OnQuit` waits for that
 * event's callback.
 */
#include "level_ui/pause/QuitGameConfirmPopup.h"

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeController.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "level_ui/common/LossWarning.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void QuitGameConfirmPopup::AskOver(const Popup& pausePopup, Action onQuit) {
    // The cast isn't checked, so the popup handed in must carry PausePopupArgs, as both pause
    // popups do.
    const auto pause = std::static_pointer_cast<PausePopupArgs>(pausePopup.PropertyArgs);
    QuitGameConfirmPopupArgs args{.EarnedMatchScore = pause->NumSeasonalMatches,
                                  .IsChallenge = pause->SelectedDate != DateTime{},
                                  .cancelPopupArgs = pause,
                                  .ResumeGameController = pause->ResumeGameController,
                                  .EventItemsCollected = pause->EventItemsCollected,
                                  .OnQuit = std::move(onQuit)};
    args.Stack = true;
    Popups().ShowQuitGamePopup(args);
}

void QuitGameConfirmPopup::ArrangePopup() {
    const auto& args = Args<QuitGameConfirmPopupArgs>();
    const Stakes stakes = Stakes::OfThisLevel(args.IsChallenge, args.EarnedMatchScore, args.EventItemsCollected);
    const UiList heart = {Picture(Icon::HeartBroken).Size(280).Pulse(),
                          Label("-1", Theme::Title).Pin(Anchor::BottomRight, -10, 50)};
    const UiList buttons = {
        Button("Quit", Theme::Danger)
            .Size(360, 156)
            .Named("quit")
            .OnTap(this, &QuitGameConfirmPopup::OnConfirmQuitButtonPressed),
        Button("Stay").Size(360, 156).Named("stay").OnTap(this, &QuitGameConfirmPopup::OnCancelButtonPressed),
    };
    // With infinite lives the broken heart is hidden, as there is no life to lose.
    const UiList content = {
        Stack(heart).Hidden(Controllers().LifeController->IsLifeInfinite()),
        View<LossWarning>(stakes, LossWarning::Occasion::Quit).FillWidth().Bind(_warning),
        Row(buttons).Gap(28),
    };
    Add(Dialog("Are You Sure?", content)
            .Ribbon(Theme::Red)
            .OnClose(this, &QuitGameConfirmPopup::OnCancelButtonPressed));
    _warning->ShowNext();
}

void QuitGameConfirmPopup::OnConfirmQuitButtonPressed() {
    PlayClickButtonAudio();
    // The first warning was shown on opening, so with two of them the first press shows the
    // second, and the next press quits.
    if (!_warning->ShowNext()) ClosePopup(true, {this, &QuitGameConfirmPopup::Quit});
}

// The treasure quest shows its loss first, in front of the pause popup.
void QuitGameConfirmPopup::Quit() {
    // Taken out as a copy, because the event's callback may run after this popup has gone.
    const Action onQuit = Args<QuitGameConfirmPopupArgs>().OnQuit;
    if (!Controllers().TreasureQuest->CanShowTreasureQuest()) return onQuit();

    EventManager::DoFireLevelFailEvent({Unowned, [onQuit] { QuitButtonPressedCallBack(onQuit); }}, "Quit");
    Popups().CloseActiveWithPriorityQueuePopup(true, [] { SetTimeScale(); });
}

void QuitGameConfirmPopup::QuitButtonPressedCallBack(const Action& onQuit) {
    AdvertisementController& ads = *Controllers().AdvertisementController();
    // A banner that is already on is left alone.
    if (!ads.IsBannerShown) ads.ShowBanner(BannerPlacement::EndLevel);
    onQuit();
}

void QuitGameConfirmPopup::SetTimeScale() {
    Time::SetScale(1);
}

void QuitGameConfirmPopup::OnCancelButtonPressed() {
    PlayClickButtonAudio();
    const auto& args = Args<QuitGameConfirmPopupArgs>();
    // The pause popup shares this record, so the write reaches the popup that the player returns
    // to.
    if (args.cancelPopupArgs) args.cancelPopupArgs->ResumeGameController = args.ResumeGameController;
    ClosePopup();
}

}  // namespace tandix
