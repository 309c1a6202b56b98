#include "economy/rewards/GenericRewardPopup.h"

#include <fmt/core.h>

#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"

namespace tandix {

void GenericRewardPopup::ArrangePopup() {
    const auto& args = Args<GenericRewardPopUpArgs>();
    RewardEntries goods = ListRewards(args);
    if (args.ExtraLivesAmount != 0) goods.push_back({LifePicture(), fmt::format("+{}", args.ExtraLivesAmount)});
    if (args.ExtraTimeAmount != 0) goods.push_back({Icon::Clock, fmt::format("+{}", args.ExtraTimeAmount)});

    const auto collect = Button(NeedsVideo() ? "Claim" : "Collect").Shine().Named("claim").Bind(_collectButton);
    if (NeedsVideo()) collect.WithIcon(Icon::Video);
    const UiList content = {
        Prize(Icon::Gift),
        Well({RewardRow(goods, goods.size() <= 2 ? 220 : 145)}),
        collect.OnTap(this, &GenericRewardPopup::OnCollectButtonClicked),
    };
    DialogWidget* dialog =
        Add(Dialog("A Gift For You!", content).OnClose(this, &GenericRewardPopup::OnCloseButtonClicked));
    dialog->TitleLabel().SetPlain(true);
    if (!args.Title.empty()) dialog->SetTitle(args.Title);
}

void GenericRewardPopup::OnCollectButtonClicked() {
    PlayClickButtonAudio();
    if (!NeedsVideo()) {
        Collect();
    } else if (VideoWatcher::IsLoaded()) {
        _video.Watch({.Placement = "Gold", .CountsAfterSeconds = 20, .OnEarned = {this, &GenericRewardPopup::Collect}});
    } else {
        _collectButton->SetLoading(true);
        _video.WhenLoaded({this, [this] { _collectButton->SetLoading(false); }});
    }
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
