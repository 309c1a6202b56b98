/*
 * Lays out a gift dialog from the bundle in its arguments and passes the player's choice back
 * through two callbacks. The context decides between a plain collect button and a video button;
 * both end in Collect, which calls the opener's grant and then closes. Closing instead runs the
 * opener's other callback.
 */
#include "economy/rewards/GenericRewardPopup.h"

#include <fmt/core.h>

#include "ads/rewarded/RVButton.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

// The video's reward is the gold, which its mode shows 1.5 times larger again than the other goods.
constexpr float VideoCoinsGrowth = 1.5f;
// Used twice, as extra padding under the well (28 + 60 = 88) and as the button's negative margin,
// so both move together.
constexpr float VideoButtonRise = 60;

}  // namespace

void GenericRewardPopup::ArrangePopup() {
    const auto& args = Args<GenericRewardPopUpArgs>();
    RewardEntries goods = ListRewards(args);
    if (args.ExtraLivesAmount != 0) goods.push_back({LifePicture(), fmt::format("+{}", args.ExtraLivesAmount)});
    if (args.ExtraTimeAmount != 0) goods.push_back({Icon::Clock, fmt::format("+{}", args.ExtraTimeAmount)});
    // Chosen before the gold is taken out: gold and one booster count as two, so the size is 220
    // and the gold tile of the video mode 220 * 2.5 = 550.
    const float size = goods.size() <= 2 ? 220 : 145;

    UiList shown;
    if (NeedsVideo() && args.Coins > 0) {
        // The gold leads the list of goods.
        shown.push_back(RewardTile(goods.front(), size * (1 + VideoCoinsGrowth)));
        goods.erase(goods.begin());
    }
    // In video mode a bundle of gold alone leaves nothing for a row.
    if (!goods.empty()) shown.push_back(RewardRow(goods, size));
    const UiList content = {
        Prize(Icon::Gift),
        // The raised button stands on the well's lower edge, clear of the amounts.
        Well(shown).Padding({28, 28, 28, NeedsVideo() ? 28 + VideoButtonRise : 28}),
        NeedsVideo()
            ? BuildVideoButton().Margin({0, -VideoButtonRise, 0, 0})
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

// The tap handler adds the click sound; a watched video comes straight here.
void GenericRewardPopup::Collect() {
    Args<GenericRewardPopUpArgs>().OnCollectButtonClicked();
    ClosePopup();
}

void GenericRewardPopup::OnCloseButtonClicked() {
    Popup::OnCloseButtonClicked();
    Args<GenericRewardPopUpArgs>().OnCloseButtonClicked();
}

}  // namespace tandix
