/*
 * Lays out the introduction to the daily challenges, records on start that it was shown, and hands
 * a tap on Play to the action in its arguments.
 */
#include "liveops/daily_challenge/DailyChallengePopup.h"

#include "core/theme/Icon.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"

namespace tandix {

void DailyChallengePopup::ArrangePopup() {
    const UiList trophies = {
        Picture(Icon::TrophyBronze).Size(130),
        Picture(Icon::TrophySilver).Size(150),
        Picture(Icon::Trophy).Size(180).Bob(),
    };
    // The 5 and 10 in the text repeat BRONZE_REQ and SILVER_REQ by hand, so text and constants
    // have to change together.
    const UiList content = {
        Picture(Icon::TabDaily).Size(260).Bob(),
        Label("A special level waits for you every day of the month!"),
        Well({Row(trophies).Gap(30),
              Label("Win 5, 10 or every day of a month for its trophy.", Theme::Strong).FontSize(44).Lines(2)})
            .Gap(10),
        Button("Play").Named("play").Shine().Width(420).OnTap(this, &DailyChallengePopup::OnPlayButtonClicked),
    };
    Add(Dialog("Daily Challenges", content)
            .Ribbon(Theme::Pink)
            .Gap(24)
            .OnClose(this, &DailyChallengePopup::OnCloseButtonClicked));
}

void DailyChallengePopup::OnStart() {
    Popup::OnStart();
    // Written at the start, so the popup counts as shown however it is left.
    Prefs::SetInt(DailyChallengeController::ShownPopupKey, 0);
}

void DailyChallengePopup::OnPlayButtonClicked() {
    PlayClickButtonAudio();
    const Action onPlay = Args<DailyChallengePopUpArgs>().OnPlayButtonClicked;
    // The action is optional, and runs while the popup is still open.
    if (onPlay) onPlay();
    ClosePopup();
}

}  // namespace tandix
