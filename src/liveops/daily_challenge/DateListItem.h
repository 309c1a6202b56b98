#pragma once

#include "liveops/daily_challenge/DailyChallengeController.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PanelWidget;
class PictureWidget;

/// One cell of the calendar: a day still to come, one to play, one played (with a crown when played on the day
/// itself), or no day at all.
class DateListItem : public Widget {
public:
    using SelectionCallback = Callback<DateListItem&>;

    /// The zero date makes an empty cell, which ignores touches.
    void InitItem(const DateTime& date, SelectionCallback onSelected);
    void RefreshStatus();
    void Highlight(bool on);

    /// "day-5", or "no-day" for an empty cell.
    const std::string& CellName() const;
    DailyChallengeDateStatus DateStatus() const { return _dateStatus; }
    const DateTime& ItemDate() const { return _date; }

private:
    void BuildLayout() override;
    void OnPressed();

    DailyChallengeDateStatus _dateStatus = DailyChallengeDateStatus::Inactive;
    DateTime _date;
    SelectionCallback _onSelected;

    Handle<Widget> _background, _unavailableGroup, _availableGroup, _playedGroup, _highlighter;
    Handle<PictureWidget> _crown;
    Handle<class ButtonWidget> _selectionButton;
    std::vector<Handle<LabelWidget>> _dayTexts;
};

}  // namespace tandix
