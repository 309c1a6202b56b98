/*
 * Draws one calendar cell by stacking all its looks and showing those that fit its day. InitItem
 * gives the cell its date and callback, RefreshStatus asks DailyChallengeController for the day's
 * state and switches the looks, and OnPressed passes a tap on. The status is kept between
 * refreshes, so when a challenge is won or a new day begins the cell stays as it was until
 * RefreshStatus runs again.
 */
#include "liveops/daily_challenge/DateListItem.h"

#include <string>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {
namespace {

constexpr Vec2 CellSize{112, 84};
constexpr PanelStyle HighlightRing{
    .fill = Color::Clear(), .radius = 30, .outlineColor = Color::Hex(0xFF8C14), .outline = 8, .shadow = 6};

}  // namespace

void DateListItem::BuildLayout() {
    // Each of the three numbered looks has its own label, and all are collected in _dayTexts, so
    // that InitItem can write the day without knowing which look is visible.
    const auto number = [this](const TextStyle& style) { return Label("", style).SingleLine().Bind(_dayTexts); };
    const UiList looks = {
        Panel(Theme::CardPanel.Rounded(26), {}).Fill().Bind(_background),
        Stack({Panel(PanelStyle::Flat(Color::Hex(0xEFDDBB), 24), {}).Fill(),
               number(Theme::Strong.Sized(42).Colored(Color::Hex(0x946640)))})
            .Fill()
            .Bind(_unavailableGroup),
        Stack({number(Theme::Strong.Sized(46))}).Fill().Bind(_availableGroup),
        Stack({Panel(Theme::Green.Plate(26, 6), {}).Fill(), number(Theme::Green.Text(44)),
               Picture(Icon::CheckGreen).Size(40).At(Anchor::BottomRight, 2, -2)})
            .Fill()
            .Bind(_playedGroup),
        Picture(Icon::Crown).Size(54).Rotation(-14).At(Anchor::TopLeft, -16, 22).Bind(_crown),
        Panel(HighlightRing, {}).Cover({-5, -5, -5, -5}).Pulse().Bind(_highlighter),
    };
    Add(Tappable(Stack(looks).Size(CellSize.x, CellSize.y))
            .OnTap(this, &DateListItem::OnPressed)
            .Bind(_selectionButton));
    // No date is set yet, so a new cell starts out as an empty one, without a ring.
    Highlight(false);
    RefreshStatus();
}

// The highlight ring is left alone, so a caller that reuses a selected cell has to clear it
// itself.
void DateListItem::InitItem(const DateTime& date, SelectionCallback onSelected) {
    _date = date;
    _onSelected = std::move(onSelected);
    const bool hasDate = date != DateTime{};
    _selectionButton->SetWidgetName(hasDate ? "day-" + std::to_string(date.day) : "no-day");
    for (const Handle<LabelWidget>& text : _dayTexts) text->SetText(hasDate ? std::to_string(date.day) : "");
    RefreshStatus();
}

void DateListItem::RefreshStatus() {
    const DailyChallengeController& challenges = *Controllers().DailyChallengeController;
    _dateStatus = challenges.GetStatusForDate(_date);
    // Every look but the plain background is turned off first, so nothing lingers when a cell
    // changes, say, from open to played.
    _background->SetVisible(true);
    _crown->SetVisible(false);
    _unavailableGroup->SetVisible(false);
    _availableGroup->SetVisible(false);
    _playedGroup->SetVisible(false);
    switch (_dateStatus) {
        case DailyChallengeDateStatus::Available:
            switch (challenges.GetDailyChallengeCompletion(_date)) {
                case DailyChallengeCompletion::SameDayCompleted:
                    _playedGroup->SetVisible(true);
                    _crown->SetVisible(true);
                    break;
                case DailyChallengeCompletion::Completed: _playedGroup->SetVisible(true); break;
                case DailyChallengeCompletion::None: _availableGroup->SetVisible(true); break;
            }
            break;
        case DailyChallengeDateStatus::Unavailable: _unavailableGroup->SetVisible(true); break;
        case DailyChallengeDateStatus::Inactive: _background->SetVisible(false); break;
    }
}

const std::string& DateListItem::CellName() const {
    return _selectionButton->GetNode().name;
}

void DateListItem::Highlight(bool on) {
    _highlighter->SetVisible(on);
}

void DateListItem::OnPressed() {
    // A tap on a day still to come is reported as well; the receiver can tell it apart by
    // DateStatus.
    if (_dateStatus != DailyChallengeDateStatus::Inactive && _onSelected) _onSelected(*this);
}

}  // namespace tandix
