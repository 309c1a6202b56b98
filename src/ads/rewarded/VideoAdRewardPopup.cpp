/*
 * Offers a bundle of rewards for watching one video. The claim button starts the video if one is
 * loaded; otherwise it turns into a dimmed, waiting button until one arrives. An earned video runs
 * the claim from the popup's arguments and then closes the popup.
 */
#include "ads/rewarded/VideoAdRewardPopup.h"

#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr float CloseButtonDelay = 2;
// The float divisor matters: in whole numbers 160 / 255 would be 0 and the icon would vanish.
constexpr float WaitingIconAlpha = 160 / 255.0f;

}  // namespace

void VideoAdRewardPopup::ArrangePopup() {
    const auto& args = Args<VideoAdRewardPopUpArgs>();
    const UiList content = {
        Prize(Icon::Gift, 280),
        Label(args.Message.empty() ? "Watch a short video and it's all yours!" : args.Message).Plain().Lines(4),
        Well({RewardRow(ListRewards(args), 150)}),
        Button("Claim")
            .WithIcon(Icon::Video)
            .Named("watch")
            .Shine()
            .Bind(_claimWithAdButton)
            .With(Spinner(Theme::White).Size(70).At(Anchor::Right, -20, 6).Hidden().Bind(_adPreloader))
            .Width(560)
            .OnTap(this, &VideoAdRewardPopup::OnClaimWithAdButtonButtonClicked),
    };
    DialogWidget* dialog =
        Add(Dialog("A Gift for You!", content).OnClose(this, &VideoAdRewardPopup::OnCloseButtonClicked));
    if (!args.Title.empty()) {
        dialog->TitleLabel().SetPlain(true);
        dialog->SetTitle(args.Title);
    }
    _closeButton = dialog->CloseButton();
    _closeButton->SetVisible(false);
}

void VideoAdRewardPopup::OnStart() {
    // Counts real time, so the close button appears even while game time is paused.
    AfterReal(CloseButtonDelay, [this] { _closeButton->SetVisible(true); });
}

void VideoAdRewardPopup::OnClaimWithAdButtonButtonClicked() {
    PlayClickButtonAudio();
    if (VideoWatcher::IsLoaded()) {
        _video.Watch({.Placement = "VideoAdRewardPopup", .OnEarned = {this, &VideoAdRewardPopup::Claim}});
        return;
    }
    SetClaimWithAdButtonInteractableStatus(false);
    // The arrival of a video only makes the button tappable again; the player has to tap once more
    // to start it.
    _video.WhenLoaded({this, [this] { SetClaimWithAdButtonInteractableStatus(true); }});
}

// Keeps button, icon and spinner in step: the spinner shows exactly while the button cannot be
// tapped.
void VideoAdRewardPopup::SetClaimWithAdButtonInteractableStatus(bool interactable) {
    _claimWithAdButton->SetInteractable(interactable);
    _claimWithAdButton->IconPicture().SetAlpha(interactable ? 1 : WaitingIconAlpha);
    _adPreloader->SetVisible(!interactable);
}

void VideoAdRewardPopup::Claim() {
    Args<VideoAdRewardPopUpArgs>().OnCollectButtonClicked();
    ClosePopup();
}

}  // namespace tandix
