/*
 * Turns the menu's pages by scripted touches, tab taps, the back key and an event, then reads from
 * MenuUI which page is current and where its canvas rests. The strip runs store, daily, main,
 * guild, leaderboard; the life page lies outside it. GoHome comes before any use of MenuUI, which
 * is looked up again for each use because ArriveAgain loads the scene anew.
 */
#include <fmt/core.h>

#include "MenuTest.h"
#include "core/events/EventSystemController.h"
#include "core/session/SessionDataController.h"
#include "ui/menu/BaseMenuPage.h"

namespace tandix {
namespace {

using enum MenuPages;
using MenuPager = MenuTest;

TEST_F(MenuPager, GesturesTurnThePageOnlyWhenTheyShould) {
    struct Case {
        const char* name;
        MenuPages from;
        const char* gesture;  // on 540 x 960
        MenuPages to;
    };
    // Speed and distance both count. Leftward moves lead to the next page: 300 to 219 is 81 of 540
    // units, enough for a flick, while 45 is not. Held for 0.3 before the release, the same 81
    // turns nothing, yet 300 units, over half the width, still do. The start counts too: y 820
    // lies past 800, where the lowest sixth of 960 begins, and y 90 within the top 96.
    const Case cases[] = {
        {"a flick", MainMenu, "swipe 300 400 219 400", GuildMenu},
        {"a short flick", MainMenu, "swipe 300 400 255 400", MainMenu},
        {"a slow drag", MainMenu, "touch down 300 400\ntouch move 260 400\ntouch move 219 400\nwait 0.3\ntouch up",
         MainMenu},
        {"a long slow drag", MainMenu, "touch down 100 400\ntouch move 150 400\ntouch move 400 400\nwait 0.3\ntouch up",
         DailyMenu},
        {"beyond the first page", StoreMenu, "swipe 100 400 400 400", StoreMenu},
        {"beyond the last page", LeaderboardMenu, "swipe 400 400 100 400", LeaderboardMenu},
        {"from the lowest sixth", MainMenu, "swipe 500 820 200 820", MainMenu},
        {"from the top tenth", MainMenu, "swipe 400 90 100 90", MainMenu},
        {"down a list first", GuildMenu, "touch down 400 400\ntouch move 400 435\ntouch move 100 435\ntouch up",
         GuildMenu},
        {"down the main page first", MainMenu, "touch down 400 400\ntouch move 400 435\ntouch move 100 435\ntouch up",
         GuildMenu},
        {"cancelled", MainMenu, "touch down 400 400\ntouch move 350 400\ntouch move 50 400\ntouch cancel", MainMenu},
        {"ended by a pause", MainMenu, "touch down 400 400\ntouch move 50 400\npause\nresume\ntouch up", GuildMenu},
    };
    GoHome();
    Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow = false;  // no name prompt over the pages
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Find<MenuUI>().SetCurrentMenuPage(test.from);
        Do(fmt::format("wait 1\n{}\nwait 1", test.gesture));
        EXPECT_EQ(Find<MenuUI>().CurrentMenuPage(), test.to);
        EXPECT_NEAR(Find<MenuUI>().GetPage(test.to).CanvasPosition().x, 0, 0.1);
    }
}

// 300 units are enough to turn the page, as the long slow drag above shows, but here the popup
// comes while the finger is still down, so the release has to leave the main page at x 0.
TEST_F(MenuPager, ADragThatAPopupInterruptsSnapsBack) {
    GoHome();
    Do("touch down 400 400\ntouch move 350 400\ntouch move 100 400");
    Popups().ShowNoConnectionPopup();
    Do("touch up\nwait 1");
    EXPECT_NEAR(Find<MenuUI>().GetPage(MainMenu).CanvasPosition().x, 0, 0.1);
}

TEST_F(MenuPager, CountsEachVisitToTheStoreOnceAndRemembersThePage) {
    GoHome();
    Do("tap #tab-store\ntap #tab-store\nwait 1\nswipe 100 400 400 400\nwait 1");
    // The second tap and the swipe beyond the first page happen in the store itself and add no
    // visit.
    EXPECT_EQ(Player().GetShopEnteredCount(), 1);
    Do("tap #tab-daily\nwait 1\nswipe 100 400 400 400\nhome");
    Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(StoreMenu));
    // The swipe from the daily page made two and the event makes three; with no wait before this
    // line, the count has to rise within SendEvent.
    EXPECT_EQ(Player().GetShopEnteredCount(), 3);

    ArriveAgain();
    EXPECT_EQ(Find<MenuUI>().CurrentMenuPage(), StoreMenu);
}

TEST_F(MenuPager, TheWayBackFromTheStoreShowsAnAdUnlessItLeadsOverAnotherPage) {
    Configure("interstitial_configs",
              *json::Parse(R"({"placements": [{"placementType": "ReturnShop", "enabled": true}]})"));
    GoHome();
    Do("wait 5\ntap #tab-store\nwait 1\ntap #tab-daily\nwait 1\ntap #tab-home\nwait 1");
    // Coming home over the daily page has brought no ad, so the tab can be reached; this tap also
    // starts the visit that leads straight home.
    EXPECT_TRUE(Try("tap #tab-store"));
    Do("wait 1\ntap #tab-home\nwait 1");
    EXPECT_FALSE(Try("tap #tab-store"));

    Do("swipe 400 400 100 400");
    EXPECT_EQ(Find<MenuUI>().CurrentMenuPage(), MainMenu) << "a swipe over the ad reached the menu";
    Do("home");
}

TEST_F(MenuPager, TabsAndTheDailyPagesTabsSwitchSilently) {
    GoHome();
    Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow = false;  // no name prompt over the pages
    Do("wait 1\nsounds");
    for (const char* tab : {"#tab-store", "#tab-daily", "#trophies", "#calendar", "#tab-team", "#tab-leaderboard",
                            "#tab-home", "#lifepage", "#lifepage"}) {
        SCOPED_TRACE(tab);
        Do(fmt::format("tap {}\nwait 1", tab));
        EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
    }
    EXPECT_EQ(Find<MenuUI>().CurrentMenuPage(), MainMenu);
}

TEST_F(MenuPager, EveryPageOfTheStripAsksAboutLeavingTheGame) {
    GoHome();
    Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow = false;  // no name prompt over the pages
    // LifeMenu follows a page that asks, so a question left open there would fail the check that
    // expects none.
    for (const MenuPages page : {StoreMenu, DailyMenu, GuildMenu, LeaderboardMenu, MainMenu, LifeMenu}) {
        SCOPED_TRACE(static_cast<int>(page));
        Find<MenuUI>().SetCurrentMenuPage(page);
        Do("wait 1\nback\nwait 0.5");
        EXPECT_EQ(Shows("Exit Application?"), page != LifeMenu);
        Do("home");
    }
}

}  // namespace
}  // namespace tandix
