/*
 * Shows one month of challenges in a fixed set of day cells that are refilled, not rebuilt,
 * whenever the month changes. ShowMonth is the centre: it sets the month, the arrows, the cells
 * and the trophy bar, and clears the selection, so its callers select a day afterwards. SelectCell
 * stores the chosen date in DailyChallengeController, where OnShow finds it again, and rearranges
 * the play button. Playing goes through the life check and the pre-level popup before the session
 * is set up and the scene opens.
 */
#include "liveops/daily_challenge/CalendarTabUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "core/util/GameConstants.h"
#include "economy/lives/LifeController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DateListItem.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PreLevelPowerUpPopupArgs.h"

namespace tandix {
namespace {

// Six rows are needed at worst: a month of 31 days that begins in the last column reaches 6 + 31 =
// 37 cells, two more than five rows hold.
constexpr int Weeks = 6;
constexpr int CellCount = Weeks * DaysPerWeek;
constexpr float EmptyLastRowDrop = 22;  // units, so that five weeks sit in the middle of the six

DailyChallengeController& Challenges() {
    return *Controllers().DailyChallengeController;
}

/// A trophy above its number of wins, with a tick once it is earned.
Ui Milestone(const char* trophy, Handle<LabelWidget>& requirement, Handle<Widget>& check) {
    // The handles are the caller's own members, bound here so that ArrangeTrophyProgress can later
    // set the text and the tick.
    return Column({Stack({Picture(trophy).Size(92),
                          Picture(Icon::CheckGreen).Size(48).At(Anchor::BottomRight, 8, -4).Bind(check)}),
                   Label("", Theme::Caption).SingleLine().Bind(requirement)})
        .Gap(0);
}

}  // namespace

CalendarTabUI::CalendarTabUI(MenuUI* menuUI) : _menuUI(menuUI) {}

void CalendarTabUI::BuildLayout() {
    UiList weekdays;
    for (int day = 0; day < DaysPerWeek; ++day) {
        // The cast relies on DayOfWeek counting from 0 in the same order as the columns that
        // ShowMonth fills.
        weekdays.push_back(
            Label(ToString(static_cast<DayOfWeek>(day)).substr(0, 3), Theme::Caption).SingleLine().Width(112));
    }
    UiList cells;
    // The order of binding matters, as ShowMonth addresses the cells by their position in the
    // grid.
    for (int i = 0; i < CellCount; ++i) cells.push_back(View<DateListItem>().Bind(_cells));

    const UiList header = {
        IconButton(Icon::ArrowLeft, Theme::Purple)
            .Size(112)
            .Named("previous-month")
            .OnTap(this, &CalendarTabUI::OnPreviousMonthClicked)
            .Bind(_previousMonthButton),
        Label("", Theme::Strong.Sized(60)).SingleLine().Grow().Bind(_monthAndYearText),
        IconButton(Icon::ArrowRight, Theme::Purple)
            .Size(112)
            .Named("next-month")
            .OnTap(this, &CalendarTabUI::OnNextMonthClicked)
            .Bind(_nextMonthButton),
    };
    // Each trophy stands over the point of the bar where it is won: a quarter, a half, the end.
    const UiList trophies = {
        Milestone(Icon::TrophyBronze, _bronzeRequirementText, _bronzeCheck).Pin({0.25f, 0.5f}),
        Milestone(Icon::TrophySilver, _silverRequirementText, _silverCheck).Pin({0.5f, 0.5f}),
        Milestone(Icon::Trophy, _goldRequirementText, _goldCheck).At(Anchor::Right),
    };
    const UiList play = {
        Button("Play", Theme::Primary)
            .Width(600)
            .Shine()
            .Named("play-challenge")
            .OnTap(this, &CalendarTabUI::OnPlayButtonClicked)
            .Bind(_playButton),
        Picture(Icon::CheckGreen).Size(96).At(Anchor::Left, -40, 0).Bind(_dayCompleteCheck),
    };
    Add(Column(
            {
                Row(header).Gap(12).FillWidth(),
                Row(weekdays).Gap(10),
                Grid(DaysPerWeek, cells).Gap(10).Bind(_calendarRoot),
                Well({Stack(trophies).FillWidth().Height(140),
                      ProgressBar(0, Theme::Orange).FillWidth().Height(44).Named("trophy-progress").Bind(_progressBar)})
                    .Gap(6)
                    .Width(840),
                Stack(play),
            })
            .Gap(18));
    _dayCompleteCheck->SetVisible(false);
}

void CalendarTabUI::OnCreate() {
    Controllers().TimeController->OnTimeSynced.Add(this, &CalendarTabUI::OnTimeSynced);
}

void CalendarTabUI::OnTimeSynced() {
    // Handled once only: a later sync must not pull the player away from the month being looked
    // at.
    Controllers().TimeController->OnTimeSynced.Remove(this, &CalendarTabUI::OnTimeSynced);
    const DateTime today = DailyChallengeController::Today();
    ShowMonth(today.year, today.month);
    if (DateListItem* cell = FindCell(today)) SelectCell(*cell);
}

void CalendarTabUI::OnShow() {
    const DateTime selected = Challenges().lastSelectedDate;
    // A default DateTime stands for "nothing selected yet".
    const DateTime date = selected != DateTime{} ? selected : DailyChallengeController::Today();
    ShowMonth(date.year, date.month);
    if (DateListItem* cell = FindCell(date)) SelectCell(*cell);
}

void CalendarTabUI::ShowMonth(int year, int month) {
    // Stored first, because the trophy and play button steps at the end read these members instead
    // of the parameters.
    _year = year;
    _month = month;
    const DateTime today = DailyChallengeController::Today();
    // Going back is possible only from the current month, which limits the calendar to one month
    // before it.
    _previousMonthButton->SetInteractable(_month == today.month);
    // The year is tested too, for the turn of the year: with today in January 2025 and December
    // 2024 shown, 12 < 1 fails but 2024 < 2025 lets the player return.
    _nextMonthButton->SetInteractable(_year < today.year || _month < today.month);
    _monthAndYearText->SetText(fmt::format("{} {}", FormatDate({year, month, 1}, "%B"), year));

    const int start = DateTime{year, month, 1}.DayOfWeek();
    const int days = DaysInMonth(year, month);
    for (int k = 0; k < CellCount; ++k) {
        // The first of the month lands in the column of its weekday. With start 3 and 30 days,
        // cells 3 to 32 hold dates: cell 3 gives 3 - 3 + 1 = 1 and cell 32 gives 30. The rest get
        // an empty date.
        const bool hasDate = k >= start && k < start + days;
        const DateTime date = hasDate ? DateTime{year, month, k - start + 1} : DateTime{};
        _cells[k]->InitItem(date, {this, &CalendarTabUI::SelectCell});
        _cells[k]->Highlight(false);
    }
    // The cells now stand for other dates, so an old selection would point at the wrong day.
    _selectedCell = nullptr;
    // The sixth row begins at cell 35. A start of 5 with 30 days ends in cell 34 and leaves it
    // empty; a start of 6 reaches cell 35.
    _isLastRowEmpty = start + days < 36;
    _calendarRoot->SetOffset({0, _isLastRowEmpty ? -EmptyLastRowDrop : 0});
    ArrangeTrophyProgress();
    ArrangePlayButton();
}

// Three straight pieces that meet at the trophies: 3 wins give 0.15, 7 wins give 2 * 0.05 + 0.25 =
// 0.35, and 20 wins of 30 days give 10 * 0.5 / 20 + 0.5 = 0.75. The literals 5 and 10 must agree
// with BRONZE_REQ and SILVER_REQ for the pieces to join, and days must be above 10 in the last
// one.
float CalendarTabUI::ProgressFill(int completed, int days) {
    const float done = static_cast<float>(completed);
    if (completed <= TrophyController::BRONZE_REQ) return done * 0.25f / 5;
    if (completed <= TrophyController::SILVER_REQ) return (done - 5) * 0.25f / 5 + 0.25f;
    return (done - 10) * 0.5f / static_cast<float>(days - 10) + 0.5f;
}

void CalendarTabUI::ArrangeTrophyProgress() {
    const int completed = Challenges().GetCompletedDays(_year, _month);
    const int days = DaysInMonth(_year, _month);
    _goldRequirementText->SetText(fmt::format("{0} wins", days));
    _silverRequirementText->SetText(fmt::format("{0} wins", TrophyController::SILVER_REQ));
    _bronzeRequirementText->SetText(fmt::format("{0} wins", TrophyController::BRONZE_REQ));
    // Gold has no fixed number: it takes every day of the month, so 28 to 31 wins.
    _goldCheck->SetVisible(completed == days);
    _silverCheck->SetVisible(completed >= TrophyController::SILVER_REQ);
    _bronzeCheck->SetVisible(completed >= TrophyController::BRONZE_REQ);
    _progressBar->SetValue(ProgressFill(completed, days));
}

DateListItem* CalendarTabUI::FindCell(const DateTime& date) const {
    for (const Handle<DateListItem>& cell : _cells) {
        // Blank cells carry an empty date and must not match a search for one. The time of day in
        // the argument is ignored.
        if (cell->ItemDate() != DateTime{} && cell->ItemDate() == date.Date()) return cell.Get();
    }
    return nullptr;
}

void CalendarTabUI::SelectCell(DateListItem& cell) {
    // The old highlight goes off before the new one comes on, so choosing the same cell twice
    // leaves it lit.
    if (_selectedCell) _selectedCell->Highlight(false);
    _selectedCell = &cell;
    cell.Highlight(true);
    Challenges().lastSelectedDate = cell.ItemDate();
    ArrangePlayButton();
}

void CalendarTabUI::ArrangePlayButton() {
    // Hidden up front so that the early returns below cannot leave the tick of a day selected
    // before.
    _dayCompleteCheck->SetVisible(false);
    if (!_selectedCell) {
        _playButton->SetText("Pick a day");
        _playButton->SetSwatch(Theme::Grey);
        return _playButton->SetInteractable(false);
    }
    const DateTime date = _selectedCell->ItemDate();
    const bool isCompleted = Challenges().GetDailyChallengeCompletion(date) != DailyChallengeCompletion::None;
    // Both conditions count: a day already won cannot be started again from here, and a day still
    // to come is not open.
    if (_selectedCell->DateStatus() == DailyChallengeDateStatus::Available && !isCompleted) {
        _playButton->SetText("Play " + DailyChallengeController::GetLongDateString(date));
        _playButton->SetSwatch(Theme::Primary);
        return _playButton->SetInteractable(true);
    }
    _playButton->SetSwatch(Theme::Grey);
    _playButton->SetInteractable(false);
    _playButton->SetText(isCompleted ? "Day Complete" : "Day Unavailable");
    _dayCompleteCheck->SetVisible(isCompleted);
}

void CalendarTabUI::OnPlayButtonClicked() {
    PlayButtonClick();
    if (!_selectedCell) return;
    // Without a life the pre-level popup is skipped and the life popup is shown in its place.
    if (Controllers().LifeController->IsLifeEmpty()) {
        return Popups().ShowLifePopup({.ShowLifePopupLocation = ShowLifePopupLocations::StartGame, .MenuUI = _menuUI});
    }
    const DateTime date = _selectedCell->ItemDate();
    PreLevelPowerUpPopupArgs args;
    args.SelectedDate = date;
    args.HasReplayCost = true;
    args.Level = Controllers().UserController->GetUserLevel();
    args.ShowCloseButton = true;
    args.ShowPreLevelPowerUpLocation = ShowPreLevelPowerUpLocations::MainMenu;
    // The date is captured by value and the callback has no owner, so it works without this tab
    // and is not affected by a later selection. The session must be filled in before the scene
    // opens.
    args.OnPlayButtonClicked = {Unowned, [date] {
                                    SessionDataController& session = *Controllers().SessionDataController;
                                    session.IsEventLevel = false;
                                    session.LevelType = LevelType::Challenge;
                                    session.SelectedDailyChallenge = date;
                                    Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, true);
                                }};
    Popups().ShowPreLevelPowerUpPopup(std::move(args));
}

void CalendarTabUI::OnNextMonthClicked() {
    // December rolls over to January of the next year. The range is not checked here; ShowMonth
    // holds it by switching the arrows off.
    _month == 12 ? ShowMonth(_year + 1, 1) : ShowMonth(_year, _month + 1);
    if (DateListItem* cell = FindCell({_year, _month, 1})) SelectCell(*cell);
}

void CalendarTabUI::OnPreviousMonthClicked() {
    _month == 1 ? ShowMonth(_year - 1, 12) : ShowMonth(_year, _month - 1);
    if (DateListItem* cell = FindCell({_year, _month, 1})) SelectCell(*cell);
}

}  // namespace tandix
