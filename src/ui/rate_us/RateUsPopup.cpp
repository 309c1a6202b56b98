/*
 * Lays out the thumbs question and passes the answer on to the callbacks in the popup's arguments.
 * Either thumb marks the game as rated, while Later marks nothing. The answers meet in one method,
 * which runs the chosen callback either with the popup still open or after it has closed.
 */
#include "ui/rate_us/RateUsPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Global.h"
#include "platform/sdk/AppStore.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void RateUsPopup::BuildLayout() {
    const auto thumb = [this](const char* icon, const char* caption, const Swatch& swatch, bool likes) {
        return Button(swatch, {Picture(icon).Size(170), Label(caption, swatch.Text(52))})
            .Vertical()
            .Size(360, 320)
            .OnTap(this, [this, likes] { OnRateButtonClicked(likes); });
    };
    const UiList content = {
        Picture(Icon::Logo).Width(520),
        Label("Are you enjoying the game?", Theme::Strong).FontSize(52),
        Row({thumb(Icon::ThumbsDown, "Not really", Theme::Pay, false).Named("dislike"),
             thumb(Icon::ThumbsUp, "Love it!", Theme::Primary, true).Named("like")})
            .Gap(32),
        Button("Later", Theme::Secondary).Compact().Named("later").OnTap(this, &RateUsPopup::OnLaterButtonClicked),
    };
    Add(Dialog("Rate Us", content));
}

void RateUsPopup::OnRateButtonClicked(bool likes) {
    PlayClickButtonAudio();
    // Set for a thumb down too, so the flag means answered, not liked.
    Controllers().UserController->SetIsGameRated(true);
    if (likes) Service<AppStore>().OpenStorePage();
    const auto& args = Args<RateUsPopupArgs>();
    Fire(likes ? args.OnRateLikeButtonClicked : args.OnRateDislikeButtonClicked);
}

void RateUsPopup::OnLaterButtonClicked() {
    PlayClickButtonAudio();
    Fire(Args<RateUsPopupArgs>().OnRateLaterButtonClicked);
}

void RateUsPopup::Fire(Action choice) {
    if (!Args<RateUsPopupArgs>().ClosePopupBeforeFireEvent) return choice();
    // Copies both callbacks, because the lambda runs when the popup and its arguments may be gone.
    // The close callback comes before the choice.
    const auto afterClose = [onClose = PropertyArgs->OnPopupClose, choice] {
        onClose();
        choice();
    };
    ClosePopup(true, {Unowned, afterClose});
}

}  // namespace tandix
