/*
 * Builds the bar and lays its tabs and separators out from a table with one row for each selected
 * page. ArrangeFor sets widths at once and moves the parts, at once or gliding, while FollowStrip
 * places the indicator from the strip's position, so that it also follows a finger. ArrangeFor has
 * to run first, since FollowStrip reads the indicator's width.
 */
#include "ui/menu/MenuTabBar.h"

#include <array>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/MenuScrollItemUI.h"

namespace tandix {
namespace {

struct TabLook {
    MenuPages page;
    const char* name;
    const char* icon;
    const char* caption;
};

// The order must match MenuLayout::IndexOf, because Tab() finds a tab by that index in the list
// built from this table.
constexpr TabLook TabLooks[] = {
    {MenuPages::StoreMenu, "tab-store", Icon::TabStore, "Store"},
    {MenuPages::DailyMenu, "tab-daily", Icon::TabDaily, "Challenges"},
    {MenuPages::MainMenu, "tab-home", Icon::TabHome, "Home"},
    {MenuPages::GuildMenu, "tab-team", Icon::TabTeam, "Team"},
    {MenuPages::LeaderboardMenu, "tab-leaderboard", Icon::TabLeaderboard, "Ranking"},
};

/// Each stands at the bar's width divided by its number, from the middle.
struct Divisors {
    std::array<float, 5> tabs;
    std::array<float, 4> separators;
};

// A divisor so large that the quotient leaves the part in the middle.
constexpr float Middle = Unbounded;
// One row for each selected page, in the order of IndexOf. With home selected and a width of 1200,
// the inner separators stand at about -199 and 199, around a middle third of 400, and the
// neighbouring tabs at about -301 and 299.
constexpr Divisors DivisorsByPage[] = {
    {{-2.9901f, -11.6256f, 12.2597f, 4.0136f, 2.399f}, {-5.7928f, -280.95f, 6.0204f, 3.0048f}},
    {{-2.391f, -5.8889f, 12.2597f, 4.0136f, 2.3995f}, {-2.973f, -337.1429f, 6.0204f, 3.0048f}},
    {{-2.391f, -3.9898f, Middle, 4.0136f, 2.3995f}, {-2.973f, -6.0204f, 6.0204f, 3.0048f}},
    {{-2.391f, -3.9898f, -12.2597f, 6.0474f, 2.3995f}, {-2.973f, -6.0856f, 337.1429f, 2.9756f}},
    {{-2.391f, -3.9898f, -12.2597f, 12.2597f, 3.0035f}, {-2.973f, -6.0856f, Middle, 5.8128f}},
};

constexpr float Overhang = 60;  // of the plates, beyond the edges of the screen
// Slightly less than the sixth of the width left to an unselected tab, so neighbours do not
// overlap.
constexpr float TabWidthShare = 0.16f;

}  // namespace

void MenuTabBar::BuildLayout() {
    constexpr float Height = MenuLayout::TabBarHeight;
    const float below = Canvas::SafeInsets().bottom + Overhang;
    PanelStyle indicator = Theme::Blue.Plate(52);
    indicator.gloss = 0.25f;

    SetHeight(Height);
    Add(Panel(Theme::BarPanel).Cover({-Overhang, 0, -Overhang, -below}).Solid());
    // Starting at 1 gives one separator fewer than there are tabs, as many as a row of divisors
    // holds.
    for (size_t i = 1; i < std::size(TabLooks); ++i) {
        const PanelStyle groove = PanelStyle::Flat(Theme::Ink.WithAlpha(0.35f), 3);
        Add(Panel(groove).Size(6, Height - 70).Pin(Anchor::Center).Bind(_separators));
    }
    // Added after the separators and before the tabs, so it lies over the grooves and under the
    // icons.
    Add(Panel(indicator).Height(Height + below + 22).At(Anchor::Top, 0, 22).Bind(_indicator));
    for (const TabLook& look : TabLooks) {
        const Action onTap{this, [this, page = look.page] { _onTabClicked(page); }};
        Add(View<MenuScrollItemUI>().Named(look.name).Height(Height).Pin(Anchor::Center).OnTap(onTap).Bind(_tabs))
            ->SetLook(look.icon, look.caption);
    }
    // Tab() reads the list that the loop above fills, so this has to come after it.
    if (Controllers().UserController->GetEnergyABStatus() == 1)
        Tab(MenuPages::DailyMenu).SetLook(Icon::Energy, "Energy");
}

MenuScrollItemUI& MenuTabBar::Tab(MenuPages page) const {
    return *_tabs[MenuLayout::IndexOf(page)];
}

void MenuTabBar::ArrangeFor(MenuPages page, float duration) {
    const float width = Canvas::ScreenSize().x;
    // An earlier move that is still running would pull the same parts towards the places of
    // another page.
    _bottomBarSequence.Kill();
    _bottomBarSequence = NewSequence();
    const auto move = [&](Widget& widget, float divisor) {
        if (duration <= 0) return widget.SetOffset({width / divisor, 0});
        _bottomBarSequence.Insert(0, widget.GetNode().TweenLocalMoveX(width / divisor, duration).Ease(Ease::OutExpo));
    };

    const Divisors& divisors = DivisorsByPage[MenuLayout::IndexOf(page)];
    for (size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->SetWidth(width * TabWidthShare);
        move(*_tabs[i], divisors.tabs[i]);
    }
    for (size_t i = 0; i < _separators.size(); ++i) move(*_separators[i], divisors.separators[i]);
    _indicator->SetWidth(width / 3);
}

void MenuTabBar::FollowStrip(float stripX) {
    const float width = Canvas::ScreenSize().x;
    // With a width of 1200 the indicator is 400 wide and the first factor is 200. A strip at
    // -1224, one page to the right, gives 204, close to the centre of that page's tab.
    _indicator->SetOffset({(width / 3 - _indicator->GetSize().x / 2) * (-stripX / width), 0});
}

}  // namespace tandix
