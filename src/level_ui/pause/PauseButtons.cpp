/*
 * Lays out a large continue button above a row with leave and replay, and ties each tap to the
 * action that the caller filled in.
 */
#include "level_ui/pause/PauseButtons.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

Ui PauseButtons::Build() const {
    // The flag changes only the label, icon and name. The tap runs `onLeave` either way, so the
    // caller must give an action that fits.
    const ButtonUi leave = leavesToCalendar
                               ? Button("Calendar", Theme::Secondary).WithIcon(Icon::TabDaily).Named("calendar")
                               : Button("Home", Theme::Secondary).WithIcon(Icon::Home).Named("home");
    const ButtonUi replay = Button("Replay", Theme::Secondary).WithIcon(Icon::Replay).Named("replay");
    return Column({
                      Button("Continue")
                          .WithIcon(Icon::Play)
                          .FontSize(72)
                          .Size(764, 168)
                          .Shine()
                          .Named("continue")
                          .OnTap(onResume),
                      Row({leave.FontSize(52).Size(370, 144).OnTap(onLeave),
                           replay.FontSize(52).Size(370, 144).OnTap(onReplay)})
                          .Gap(24),
                  })
        .Gap(24);
}

}  // namespace tandix
