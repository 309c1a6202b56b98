/*
 * Builds the daily challenges page and decides which tab and which notices it shows. BuildLayout
 * binds the handles that the other methods use, so it has to run before OnCreate. Both the clock's
 * sync event and ShowPage lead to ArrangeNotices, which works out the lock and the connection
 * warning afresh from the player's level and the clock.
 */
#include "liveops/daily_challenge/DailyChallengePage.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "liveops/daily_challenge/CalendarTabUI.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "liveops/daily_challenge/TrophyTabUI.h"
#include "player/record/UserController.h"
#include "ui/menu/pages/PageParts.h"

namespace tandix {

void DailyChallengePage::BuildLayout() {
    const auto tab = [this](const char* caption, const char* icon, bool calendar) {
        // The flag is captured by value, since a tap comes after this lambda's parameter is gone.
        return Button(caption).Compact().WithIcon(icon).Width(420).OnTap(this,
                                                                         [this, calendar] { SelectTab(calendar); });
    };
    // While the challenges are locked, the notice lies over the calendar and keeps its touches.
    const UiList tabs = {
        Panel(Theme::DialogPanel,
              {View<CalendarTabUI>(MenuUI.Get()).Bind(_calendarTabUI), View<TrophyTabUI>().Bind(_trophyTabUI)})
            .Size(960, 1230)
            .Padding({50, 40, 50, 56}),
        Stack({Panel(PanelStyle::Flat(Color::Hex(0x2B1466, 0.55f), 60), {}).Fill(),
               PageNotice(Icon::Lock, Label(Theme::Strong).FontSize(44).Lines(2).Bind(_unlockText)).Width(880)})
            .Cover()
            .Solid()
            .Bind(_unlockBlocker),
    };
    Add(Ground({0x2FC9B0, 0x1F5FC0}));
    Add(PageColumn({
        Banner("Daily Challenges", Theme::Pink),
        Row({tab("Calendar", Icon::TabDaily, true).Named("calendar").Bind(_calendarButton),
             tab("Trophies", Icon::Trophy, false).Named("trophies").Bind(_trophyButton)}),
        Stack(tabs),
        PageNotice(Icon::NoConnection, Label("No Connection!", Theme::Strong)).Bind(_connectionWarning),
    }));
}

void DailyChallengePage::OnCreate() {
    Controllers().TimeController->OnTimeSynced.Add(this, &DailyChallengePage::ArrangeNotices);
    SelectTab(true);
    ArrangeNotices();
}

// Both tabs are refreshed, the hidden one too, and the tab chosen last stays selected, as
// SelectTab is not called here.
void DailyChallengePage::ShowPage() {
    ArrangeNotices();
    _calendarTabUI->OnShow();
    _trophyTabUI->OnShow();
}

void DailyChallengePage::SelectTab(bool calendar) {
    if (calendar) _calendarTabUI->OnShow();
    _calendarTabUI->SetVisible(calendar);
    _trophyTabUI->SetVisible(!calendar);
    _calendarButton->SetSwatch(calendar ? Theme::Orange : Theme::Purple);
    _trophyButton->SetSwatch(calendar ? Theme::Purple : Theme::Orange);
}

void DailyChallengePage::ArrangeNotices() {
    const TimeController& time = *Controllers().TimeController;
    const int unlockLevel = Controllers().ConfigController->DailyChallengeConfig->unlockLevel;
    // The level must be above the limit: with an unlockLevel of 15, a player at level 15 is still
    // locked out and one at 16 is let in.
    const bool isUnlocked = Controllers().UserController->GetUserLevel() > unlockLevel;

    _unlockText->SetText(
        fmt::format("<color=red>Pass</color> Level {}\n<color=red>to unlock</color> Daily Challenges", unlockLevel));
    _unlockBlocker->SetVisible(!isUnlocked);
    // A locked page shows the lock alone; an unsynced clock is reported only to a player who is
    // past it.
    _connectionWarning->SetVisible(isUnlocked && !time.IsSynced);
}

}  // namespace tandix
