/*
 * Describes ad-free time as one lesson of three illustrated lines and leaves the layout to the
 * shared tutorial popup.
 */
#include "ads/ad_block/AdBlockTutorialPopup.h"

#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "platform/ui/Theme.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void AdBlockTutorialPopup::ArrangePopup() {
    constexpr Lesson AdFreeTime{"Ad-Free Time!",
                                Icon::NoAds,
                                Theme::Blue,
                                {{{Icon::Shield, "Play with no banners and no ad breaks."},
                                  {Icon::Hourglass, "It runs only while you play. Pause it any time."},
                                  {Icon::Video, "Videos for rewards are still yours to watch."}}}};
    // Recorded on opening, not on finishing, so a player who leaves the lesson early still gets
    // the switches at the next tap on the menu button.
    Player().SetUserHasSeenAdBlockTutorial(true);
    Teach(AdFreeTime, [] { Popups().ShowUseAdBlockPopup(); });
}

}  // namespace tandix
