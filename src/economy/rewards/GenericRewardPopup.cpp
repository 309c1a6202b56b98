#include "economy/rewards/GenericRewardPopup.h"

#include <fmt/core.h>

#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/RVButton.h"

namespace tandix {

void GenericRewardPopup::ArrangePopup() {
    const auto& args = Args<GenericRewardPopUpArgs>();
    RewardEntries goods = ListRewards(args);
    if (args.ExtraLivesAmount != 0) goods.push_back({LifePicture(), fmt::format("+{}", args.ExtraLivesAmount)});
    if (args.ExtraTimeAmount != 0) goods.push_back({Icon::Clock, fmt::format("+{}", args.ExtraTimeAmount)});

    const UiList content = {
        Prize(Icon::Gift),
        Well({RewardRow(goods, goods.size() <= 2 ? 220 : 145)}),
        NeedsVideo()
            ? BuildVideoButton()
            : Button("Collect").Shine().Named("claim").OnTap(this, &GenericRewardPopup::OnCollectButtonClicked),
    };
    DialogWidget* dialog =
        Add(Dialog("A Gift For You!", content).OnClose(this, &GenericRewardPopup::OnCloseButtonClicked));
    dialog->TitleLabel().SetPlain(true);
    if (!args.Title.empty()) dialog->SetTitle(args.Title);
}

Ui GenericRewardPopup::BuildVideoButton() {
    const auto button = View<RVButton>("Claim", Theme::Primary).Named("claim");
    button->Setup({.Placement = "Gold",
                   .FollowsPlacementRules = false,
                   .CountsAfterSeconds = 20,
                   .WaitsFromStart = false,
                   .OnRVWatched = {this, &GenericRewardPopup::Collect}});
    return ButtonUi(button.Get()).Shine();
}

void GenericRewardPopup::OnCollectButtonClicked() {
    PlayClickButtonAudio();
    Collect();
}

void GenericRewardPopup::Collect() {
    Args<GenericRewardPopUpArgs>().OnCollectButtonClicked();
    ClosePopup();
}

void GenericRewardPopup::OnCloseButtonClicked() {
    Popup::OnCloseButtonClicked();
    Args<GenericRewardPopUpArgs>().OnCloseButtonClicked();
}

}  // namespace tandix
