#pragma once

#include "platform/ui/Builder.h"
#include "player/network/wire/CatalogueEnums.h"
#include "ui/widgets/RewardFillBar.h"

namespace tandix {

/// The player's way to the next item pack, and the step that one more win takes on it.
struct PackProgress {
    PairMatchPacks pack{};  // the one to be earned next
    bool isLastPackEarned = false;
    int levelOffset = 0;  // the wins that it takes
    int oldWins = 0;
    int newWins = 0;

    /// One more win's step from the stored progress.
    static PackProgress OfNextWin();
    /// One win's step towards `pack` from `winsBefore`.
    static PackProgress OfWin(PairMatchPacks pack, int winsBefore);
    /// The next pack and the stored progress towards it, standing still.
    static PackProgress Stored();
    /// Grants the next pack, and returns the step that earned it.
    static PackProgress EarnNextPack();

    float Fraction(int wins) const { return levelOffset > 0 ? float(wins) / float(levelOffset) : 1; }
};

/// Shows the progress before the win, in per cent.
class PackProgressBar : public RewardFillBar {
public:
    explicit PackProgressBar(const PackProgress& progress) : _progress(progress) {}

    /// Up to the progress after the win. At `speed` 1 it takes a second of game time.
    Task Fill(float speed);

private:
    void BuildLayout() override;
    void ShowFraction(float fraction);

    PackProgress _progress;
};

/// The pack's box between dark shapes of some of its items.
Ui PackSilhouette(PairMatchPacks pack, float height, Color shade);

}  // namespace tandix
