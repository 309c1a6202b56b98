/*
 * Works out how far the player is towards the next item pack, grants that pack, and draws the
 * progress as a filling bar. The steps build on one another: OfWin does the arithmetic, OfNextWin
 * feeds it the stored record, and Stored and EarnNextPack start from OfNextWin. The bar keeps its
 * own copy of a step and moves from its old wins to its new ones.
 */
#include "level_ui/level_end/PackProgress.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

PackProgress PackProgress::OfNextWin() {
    const UserController& user = *Controllers().UserController;
    PackProgress progress = OfWin(Controllers().PairController->GetNextPairMatchPack(user.GetLastEarnedPairMatchPack()),
                                  user.GetPairMatchPackLevelProgress());
    // A next pack equal to the last one earned means that there is no further pack to work
    // towards.
    progress.isLastPackEarned = progress.pack == user.GetLastEarnedPairMatchPack();
    return progress;
}

PackProgress PackProgress::OfWin(PairMatchPacks pack, int winsBefore) {
    PackProgress progress;
    progress.pack = pack;
    progress.levelOffset = Controllers().PairController->GetPairMatchPackLevelOffset(pack);
    progress.oldWins = std::max(winsBefore, 0);
    // The win counts up to the offset and no further: with an offset of 5, 3 wins become 4, and 5
    // stay 5.
    progress.newWins = progress.oldWins < progress.levelOffset ? progress.oldWins + 1 : progress.levelOffset;
    return progress;
}

PackProgress PackProgress::Stored() {
    PackProgress progress = OfNextWin();
    progress.newWins = progress.oldWins;
    return progress;
}

PackProgress PackProgress::EarnNextPack() {
    // Read before the reset, because both the pack and the wins come from the record changed
    // below.
    const PackProgress progress = OfNextWin();
    UserController& user = *Controllers().UserController;
    user.ResetPairMatchPackLevelProgress();
    user.SetLastEarnedPairMatchPack(progress.pack);
    user.AddPairMatchPackToPairMatchPackInventory(progress.pack);
    return progress;
}

void PackProgressBar::BuildLayout() {
    ShowFraction(_progress.Fraction(_progress.oldWins));
}

void PackProgressBar::ShowFraction(float fraction) {
    SetFillBarProgress(fraction);
    SetText(fmt::format("%{}", RoundToInt(Clamp01(fraction) * 100)));
}

Task PackProgressBar::Fill(float speed) {
    if (_progress.newWins == _progress.oldWins) co_return;
    const auto show = [this](float fraction) { ShowFraction(fraction); };
    co_await Animate(_progress.Fraction(_progress.oldWins), _progress.Fraction(_progress.newWins), 1 / speed, show)
        .Ease(Ease::InOutSine);
}

Ui PackSilhouette(PairMatchPacks pack, float height, Color shade) {
    const auto items = Controllers().PairController->GetPairMatchItemConfigsFromPack(pack);
    const auto shape = [&](size_t index, float tilt) -> Ui {
        // A pack with fewer than two items leaves that side of the box empty.
        if (index >= items.size()) return {};
        const Ui picture = Picture(items[index]->Icon()).Size(height * 0.72f).Tint(shade).Rotation(tilt);
        return Stack({picture, Label("?", Theme::Title.Sized(height * 0.3f))}).Bob();
    };
    return Row({shape(0, 10), Picture(Icon::ItemPack).Size(height).Wiggle(), shape(1, -10)}).Gap(height * 0.06f);
}

}  // namespace tandix
