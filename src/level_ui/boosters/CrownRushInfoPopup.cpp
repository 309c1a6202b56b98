/*
 * Shows three cards with the pairs that one, two or three wins in a row bring, and ticks those
 * that the player has reached. The caption of the button depends on whether the arguments carry a
 * play action.
 */
#include "level_ui/boosters/CrownRushInfoPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/boosters/CrownRushPanel.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

Ui TierCard(int wins) {
    // The number of wins doubles as the value of the tier, so Tier1 to Tier3 must keep the values
    // 1 to 3.
    const auto tier = static_cast<CrownRushTiers>(wins);
    // Lower tiers count as reached too: a player at Tier2 sees ticks on the cards for 1 and 2
    // wins.
    const bool isReached = tier <= Controllers().UserController->GetCrownRushTier();
    const int pairs = CrownRushController::GetCollectPairCountFromCrownRushTier(tier);
    return Card(
               {
                   Label(fmt::format("{} {}", wins, wins > 1 ? "wins" : "win"), Theme::Strong.Sized(46)),
                   CrownRushPanel::TierPicture(tier, 170),
                   Label(fmt::format("{} {}", pairs, pairs > 1 ? "pairs" : "pair"), Theme::Body.Sized(40)).SingleLine(),
                   isReached ? Picture(Icon::CheckGreen).Size(84).Pin(Anchor::TopRight, -14, -10) : Ui(),
               })
        .Gap(12)
        .Width(232);
}

}  // namespace

void CrownRushInfoPopup::ArrangePopup() {
    const auto& args = Args<CrownRushInfoPopupArgs>();
    const UiList content = {
        Prize(Icon::Ufo, 260),
        Label("Win levels in a row, and the UFO beams up pairs for you before the next one starts!"),
        Well({Row({TierCard(1), TierCard(2), TierCard(3)}).Gap(16)}),
        Label("Losing or quitting ends the streak.", Theme::Caption),
        Button(args.OnPlayButtonClicked ? "Play" : "Got It!")
            .Named("continue")
            .OnTap(this, &CrownRushInfoPopup::OnPlayButtonClicked),
    };
    const DialogUi dialog = Dialog("UFO Bonus", content).Ribbon(Theme::Purple);
    if (args.ShowCloseButton) dialog.OnClose(this, &CrownRushInfoPopup::OnCloseButtonClicked);
    Add(dialog);
}

void CrownRushInfoPopup::OnPlayButtonClicked() {
    PlayClickButtonAudio();
    // The action is called before the close, while the arguments that hold it still belong to an
    // open popup.
    Args<CrownRushInfoPopupArgs>().OnPlayButtonClicked();
    ClosePopup();
}

}  // namespace tandix
