#pragma once

#include <vector>

#include "liveops/daily_challenge/DateListItem.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class DateListItem;
class LabelWidget;
class MenuUI;
class PictureWidget;
class ProgressBarWidget;

/// A month of daily challenges: 42 day cells in six weeks, Sunday first, the month's way to its trophies, and the
/// button that plays the selected day. It reaches this month and the one before.
class CalendarTabUI : public Widget {
public:
    explicit CalendarTabUI(MenuUI* menuUI = nullptr);

    /// Shows the month of the day last selected, or else this month with today selected.
    void OnShow();
    void OnNextMonthClicked();
    void OnPreviousMonthClicked();
    void OnPlayButtonClicked();

    /// The cell of that date in the month shown, or null.
    DateListItem* FindCell(const DateTime& date) const;
    /// Row by row, Sunday first: 0 to 41.
    DateListItem& CellAt(int index) const { return *_cells.at(index); }
    int ShownMonth() const { return _month; }
    int ShownYear() const { return _year; }
    bool IsLastRowEmpty() const { return _isLastRowEmpty; }

    /// The trophy bar's fill for so many wins in a month of so many days: a quarter at bronze, half at silver, full
    /// at gold.
    static float ProgressFill(int completed, int days);

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnTimeSynced();
    void ShowMonth(int year, int month);
    void ArrangeTrophyProgress();
    void SelectCell(DateListItem& cell);
    void ArrangePlayButton();

    Handle<MenuUI> _menuUI;
    Handle<ButtonWidget> _nextMonthButton, _previousMonthButton, _playButton;
    Handle<LabelWidget> _monthAndYearText, _goldRequirementText, _silverRequirementText, _bronzeRequirementText;
    Handle<ProgressBarWidget> _progressBar;
    Handle<Widget> _goldCheck, _silverCheck, _bronzeCheck, _playableBackground, _replayGroup, _dayCompleteCheck;
    Handle<Widget> _calendarRoot;
    Handle<LabelWidget> _playText;
    std::vector<Handle<DateListItem>> _cells;
    Handle<DateListItem> _selectedCell;
    int _month = 1, _year = 1970;
    bool _isLastRowEmpty = false;
};

}  // namespace tandix
