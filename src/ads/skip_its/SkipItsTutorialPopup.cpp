/*
 * Fills the shared tutorial layout with the three lines about skip-its and a way to the store.
 */
#include "ads/skip_its/SkipItsTutorialPopup.h"

#include "ads/Collaborators.h"
#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"

namespace tandix {

void SkipItsTutorialPopup::ArrangePopup() {
    constexpr Lesson SkipIts{"Skip-Its!",
                             Icon::SkipIt,
                             Theme::Pink,
                             {{{Icon::Video, "Spend one instead of watching a video."},
                               {Icon::Gift, "The whole reward is yours at once."},
                               {Icon::TabStore, "Find more in the store and in bundles."}}}};
    // Stored as soon as the popup is arranged, whatever the player taps, and
    // `ShouldShowSkipItsTutorialPopup` then answers false.
    Player().SetSkipItsTutorialSeen(true);
    Teach(SkipIts, [] { ads::OpenStoreAt(ShowStoreMenuPageSectionEvent::Section::SkipItBundle); });
}

}  // namespace tandix
