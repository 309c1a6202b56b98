#pragma once

#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class ButtonWidget;

/// The daily challenges: a calendar tab and a trophy tab, behind a notice while they are locked or the clock is
/// unknown.
class DailyChallengePage : public BaseMenuPage {
public:
    explicit DailyChallengePage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::DailyMenu) {}

    void ShowPage() override;
    void HidePage() override {}
    bool IsScrollRestricted() const override { return !IsInteractable(); }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void SelectTab(bool calendar);
    void ArrangeNotices();

    Handle<class CalendarTabUI> _calendarTabUI;
    Handle<class TrophyTabUI> _trophyTabUI;
    Handle<ButtonWidget> _calendarButton, _trophyButton;
    Handle<Widget> _unlockBlocker, _connectionWarning;
    Handle<class LabelWidget> _unlockText;
};

}  // namespace tandix
