#include "SeasonalEventTest.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Where the bundle is sold: how to bring the screen up, and the name of its buy button.
struct Counter {
    const char* name;
    std::function<void()> open;
    const char* commands;
    const char* button;
    bool reportsShopEntry;  // as "event_iap_popup"
};

class SeasonalPurchases : public SeasonalEventTest, public testing::WithParamInterface<Counter> {
protected:
    json::Value Button(const std::string& name) {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == name) return button;
        }
        return {};
    }
};

// A purchase refused before it starts (here: no token yet) must not leave a spinning, dead button.
TEST_P(SeasonalPurchases, ARefusalBeforeThePurchaseStartsGivesTheButtonBackWithAToast) {
    Start();
    WaitForMenu();
    if (GetParam().open) GetParam().open();
    Do(fmt::format("{}\nuntil button #{}", GetParam().commands, GetParam().button));
    const std::string token = std::exchange(Player().Token, "");
    Do(fmt::format("tap #{}\nwait 0.5", GetParam().button));
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_TRUE(Button(GetParam().button)["enabled"].AsBool());
    Player().Token = token;
    Do("events");

    // And a purchase that goes through is granted once, with the bundle's own time of the bought multiplier.
    const int gold = Player().GetGold();
    Do(fmt::format("tap #{}\nuntil button #store-pay\ntap #store-pay\nwait 5", GetParam().button));
    EXPECT_EQ(json::Write(Do("events")).find("event_iap_popup") != std::string::npos, GetParam().reportsShopEntry);
    EXPECT_EQ(Player().GetGold(), gold + 200);
    EXPECT_NEAR(Event().GetRemainingTimestampToIAPMultiplierFinish(), 60 * 60, 10);
    EXPECT_EQ(Progress().matchMultiplierTier, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SeasonalPurchases,
    testing::Values(Counter{"OfferPopup", [] { Popups().ShowSeasonalEventIAPOfferPopup(); }, "wait 1", "buy", true},
                    Counter{"StoreTile", {}, "tap #tab-store\nwait 1", "seasonal-bundle", false},
                    Counter{"LevelEndOffer",
                            [] {
                                // A non-spender whose booster ran at the level's start is offered the bundle.
                                Popups().ShowSeasonalEventLevelEndPopup({.StartedWithRVBoostActive = true,
                                                                         .SeasonalEventScore = 40,
                                                                         .SeasonalEventBaseScore = 20});
                            },
                            "wait 1", "buy", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The store page is built once per visit to the menu; its tile follows the run's availability from then on.
TEST_F(SeasonalPurchases, TheStoreTileShowsExactlyWhileTheRunIsOn) {
    run.Set("startTimestamp", start + 1000);
    Start();
    WaitForMenu();
    Do("tap #tab-store\nwait 1");
    EXPECT_TRUE(Button("seasonal-bundle").IsNull());
    Do(fmt::format("skip {}\nwait 1", Event().GetEventStartTimestamp() - ServerNow() + 1));
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_FALSE(Button("seasonal-bundle").IsNull());
    Do(fmt::format("skip {}\nwait 1", Event().GetEventEndTimestamp() - ServerNow()));
    EXPECT_FALSE(Event().IsEventActive());
    EXPECT_TRUE(Button("seasonal-bundle").IsNull());
}

}  // namespace
}  // namespace tandix
