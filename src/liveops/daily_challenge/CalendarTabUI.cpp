#include "liveops/daily_challenge/CalendarTabUI.h"

#include "core/ControllerManager.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr Vec2 CellSize{110, 96};

Ui DayCell(int day, int today) {
    const std::string number = std::to_string(day);
    const Ui cell = day == today ? Panel(Theme::Green.Plate(28, 8), {Label(number, Theme::Green.Text(48))}).Pulse()
                                 : Panel(Theme::CardPanel.Rounded(28), {Label(number, Theme::Strong).FontSize(44)});
    return cell.Size(CellSize.x, CellSize.y).Padding({0, 0, 0, 8}).Alpha(day < today ? 0.5f : 1);
}

}  // namespace

void CalendarTabUI::OnShow() {
    const DateTime today = Controllers().TimeController->GetServerLocalDateTime();
    UiList cells;
    for (const char* name : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
        cells.push_back(Stack({Label(name, Theme::Caption)}).Width(CellSize.x));
    const auto addBlank = [&cells] { cells.push_back(Stack().Width(CellSize.x)); };
    for (int blank = DateTime{today.year, today.month, 1}.DayOfWeek(); blank > 0; --blank) addBlank();
    for (int day = 1; day <= DaysInMonth(today.year, today.month); ++day) cells.push_back(DayCell(day, today.day));
    while (cells.size() % 7 != 0) addBlank();  // the grid would centre a short last week

    Clear();
    const Ui title = Label(DailyChallengeController::GetLongDateString(today), Theme::Strong).FontSize(68);
    Add(Column({title, Grid(7, cells).Gap(10)}).Gap(4));
}

}  // namespace tandix
