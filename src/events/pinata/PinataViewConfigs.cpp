#include "events/pinata/PinataViewConfigs.h"

namespace tandix {

const PinataPartyViewConfigs& PinataPartyViewConfigs::Shipped() {
    // Three pinatas along an 840-unit track, each marker at the end of its stretch; the last one's rewards open
    // to its left, so that they stay on the screen. The rope hangs in the middle, where the view frames its stage.
    static const PinataPartyViewConfigs shipped{
        .ViewsInfos = {{"🧁", "🧁", 280, 80, 0, 1}, {"🪅", "🪅", 560, 0, 0, 1.05f}, {"⭐", "⭐", 840, -160, 0, 1.1f}},
        .PinataRopePosition = {0, -800, 0},
    };
    return shipped;
}

const PinataMainMenuButtonConfig& PinataMainMenuButtonConfig::Shipped() {
    static const PinataMainMenuButtonConfig shipped;
    return shipped;
}

const PinataRewardViewConfig& PinataRewardViewConfig::Shipped() {
    static const PinataRewardViewConfig shipped;
    return shipped;
}

}  // namespace tandix
