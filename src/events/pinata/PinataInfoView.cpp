/*
 * Gives the shared info view three rules as picture and text pairs, in the order a player meets
 * them: win candies, break a pinata, get prizes.
 */
#include "events/pinata/PinataInfoView.h"

#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"

namespace tandix {

PinataInfoView::PinataInfoView()
    : LiveOpsInfoView(
          {{"🍬", "Join the party and win levels: every win gives candies."},
           {"🪅", "Enough candies reach the next pinata. Tap fast to break it!"},
           {Icon::Gift,
            "Each pinata holds gold and boosters. Pinatas in reach when the party ends are paid next time."}},
          Theme::Pink, 2) {}

}  // namespace tandix
