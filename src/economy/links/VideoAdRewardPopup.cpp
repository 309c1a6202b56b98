/*
 * Builds a popup that trades one rewarded video for the rewards in its arguments. ArrangePopup
 * lays out the dialog and hides its close button, OnStart brings that button back after a delay,
 * and a watched video runs Claim. Closing the dialog by its button goes through the inherited
 * handler instead, so the claim action is not called there.
 */
#include "economy/links/VideoAdRewardPopup.h"

#include "ads/rewarded/RVButton.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float CloseButtonDelay = 2;

}  // namespace

void VideoAdRewardPopup::ArrangePopup() {
    const auto& args = Args<VideoAdRewardPopUpArgs>();
    const UiList content = {
        Prize(Icon::Gift, 280),
        Label(args.Message.empty() ? "Watch a short video and it's all yours!" : args.Message).Plain().Lines(4),
        Well({RewardRow(ListRewards(args), 150)}),
        BuildVideoButton(),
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
    After(CloseButtonDelay, [this] { _closeButton->SetVisible(true); });
}

Ui VideoAdRewardPopup::BuildVideoButton() {
    const auto button = View<RVButton>("Claim", Theme::Primary).Named("watch");
    button->Setup({.Placement = "VideoAdRewardPopup",
                   .FollowsPlacementRules = false,
                   .PaysOnClose = true,
                   .WaitsFromStart = false,
                   .DimsIconWhileWaiting = true,
                   .OnRVWatched = {this, &VideoAdRewardPopup::Claim}});
    return ButtonUi(button.Get()).Shine().Width(560);
}

void VideoAdRewardPopup::Claim() {
    // The action lives in the popup's own arguments, so it runs before the popup is closed.
    Args<VideoAdRewardPopUpArgs>().OnCollectButtonClicked();
    ClosePopup();
}

}  // namespace tandix
