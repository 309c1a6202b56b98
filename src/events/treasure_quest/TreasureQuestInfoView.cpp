/*
 * Hands four rows of rules and the blue theme to LiveOpsInfoView and adds no behaviour; only the
 * last row varies, showing the reward passed to the constructor.
 */
#include "events/treasure_quest/TreasureQuestInfoView.h"

#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"

namespace tandix {

TreasureQuestInfoView::TreasureQuestInfoView(int reward)
    : LiveOpsInfoView({{"🏆", "Win levels in a row to climb the stones."},
                       {"🎯", "Only a win at the first try moves you up. A loss drops you in the sea."},
                       {"🤝", "Everyone who reaches the treasure shares the grand prize."},
                       {Icon::Coin, fmt::format("Grand prize: {}", reward), true}},
                      Theme::Blue) {}

}  // namespace tandix
