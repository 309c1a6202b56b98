/*
 * Holds the daily random seed and the grand prize card that the race's popups share.
 */
#include "events/treasure_quest/TreasureQuestScreenParts.h"

#include "core/theme/Icon.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Ui.h"

namespace tandix::treasure_quest_screens {

void SeedForToday() {
    // Just the day number counts, so the 5th of any month gives the same sequence.
    Random::Seed(DateTime::FromUnix(WallClock::Now()).day);
}

Ui PotRow(Handle<LabelWidget>& amount) {
    return Card(Theme::Orange, {Label("Grand Prize", Theme::Small).FontSize(40),
                                Row({Picture(Icon::Coin).Size(96), Label(Theme::Huge).Bind(amount)}).Gap(12)});
}

}  // namespace tandix::treasure_quest_screens
