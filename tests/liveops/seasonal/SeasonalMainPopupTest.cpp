#include <fmt/core.h>

#include "SeasonalEventTest.h"
#include "app/menu/pages/MainMenuPage.h"
#include "liveops/seasonal/SeasonalEventBarUI.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventRewardPopupArgs.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/wire/ProductTypes.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The event popup, opened as the menu's button opens it.
class SeasonalMainPopup : public SeasonalEventTest {
protected:
    void Open() {
        Popups().ShowSeasonalEventMainPopup({});
        Do("until popup SeasonalEventMainPopup\nwait 0.5");
    }
    bool Has(const std::string& button) {
        const json::Value buttons = State("/buttons");
        return std::ranges::any_of(buttons.Items(), [&](const json::Value& b) { return b["name"].AsText() == button; });
    }
    bool Enabled(const std::string& button) {
        const json::Value buttons = State("/buttons");
        return std::ranges::any_of(buttons.Items(), [&](const json::Value& b) {
            return b["name"].AsText() == button && b["enabled"].AsBool();
        });
    }
    static void SetBoosterLeft(int seconds) {
        ChangeProgress([seconds](SeasonalEventProgressDTO& p) { p.boosterEndTimestamp = ServerNow() + seconds; });
    }
};

// boosterDuration 1800 and boosterMaxTime 7200.
// The menu's button tells the run's time as the run's screens do: in days while two or more are left, then to the
// second.
TEST_F(SeasonalMainPopup, TheMenuButtonCountsTheLastDaysToTheSecond) {
    Start();
    const auto caption = [] {
        const auto* bar = Scenes::Root().FindInChildren<SeasonalEventBarUI>();
        return bar->CaptionPill().GetNode().FindInChildren<LabelWidget>()->Text();
    };
    EXPECT_EQ(caption(), "6 Days");
    Do(fmt::format("skip {}\n wait 1.5", start + Week - 30 * 3600 - ServerNow()));
    EXPECT_THAT(caption(), testing::MatchesRegex("(29:59|30:00):[0-9][0-9]"));
    Do("skip 106200\n wait 1.5");
    EXPECT_THAT(caption(), testing::MatchesRegex("(29|30):[0-9][0-9]"));
}

TEST_F(SeasonalMainPopup, TheBoosterBarOffersWhatStillFitsUnderTheMostTime) {
    Start();
    WaitForMenu();
    struct Case {
        int left;
        bool gold, full, bonusOpen;
    };
    for (const Case& c : {Case{0, true, false, false},
                          {5400, true, false, false},
                          {6000, true, false, true},  // right after the bar opened, the bonus window opens by itself
                          {7300, false, true, true}}) {
        SetBoosterLeft(c.left);
        Open();
        SCOPED_TRACE(c.left);
        EXPECT_EQ(Has("booster-gold"), c.gold);
        EXPECT_EQ(Has("booster-full"), c.full);
        EXPECT_EQ(Has("bonus-buy"), c.bonusOpen);
        EXPECT_EQ(Has("bonus-open"), c.left > 0);
        Do("tap #close\nuntil no popup");
    }
}

// The "?" beside the booster answers with its click alone; nothing unfolds over the bar.
TEST_F(SeasonalMainPopup, TheQuestionMarkOnlyClicks) {
    Start();
    WaitForMenu();
    Open();
    Do("tap #booster-hint\nwait 0.5");
    EXPECT_FALSE(Shows("How the booster works"));
    EXPECT_FALSE(Has("booster-hint-close"));
    EXPECT_EQ(State("/popup").AsText(), "SeasonalEventMainPopup");
}

// The multipliers are written with size tags; on every screen of the run, with a booster running, none may show
// as text.
TEST_F(SeasonalMainPopup, NoScreenOfTheRunShowsATagAsText) {
    Start();
    WaitForMenu();
    for (const char* screen :
         {"SeasonalEventBarUI", "SeasonalEventStarterPopup", "SeasonalEventMainPopup", "SeasonalEventLevelEndPopup",
          "SeasonalEventLevelEndPopup.Bundle", "SeasonalEventRewardPopup", "SeasonalEventIAPOfferPopup",
          "SeasonalEventMultiplierTimeoutWarningPopup"}) {
        SCOPED_TRACE(screen);
        Do(fmt::format("open {}\nwait 1.5", screen));
        const json::Value texts = State("/texts");
        for (const json::Value& text : texts.Items()) EXPECT_THAT(text.AsText(), testing::Not(testing::HasSubstr("<")));
    }
}

// A panel still on screen when the run ends keeps the points and no longer shows the next reward.
TEST_F(SeasonalMainPopup, AtTheRunsEndTheProgressPanelKeepsThePointsWithoutTheNextReward) {
    Start();
    WaitForMenu();
    Popups().ShowSeasonalEventStarterPopup();
    Do("until popup SeasonalEventStarterPopup\nwait 0.5");
    ASSERT_TRUE(ShowsExactly("50"));  // the first tier's gold
    Do(fmt::format("skip {}\nwait 3", Event().GetEventEndTimestamp() - ServerNow() - 2));
    EXPECT_TRUE(ShowsExactly("0/50"));
    EXPECT_FALSE(ShowsExactly("50"));
}

TEST_F(SeasonalMainPopup, BonusStepsAreBoughtWithGoldUpToTheLastAndTheWindowClosesOnItsArrow) {
    Start();
    WaitForMenu();
    Do("give gold 1000");
    SetBoosterLeft(6000);
    Open();
    Do("tap #bonus-buy\nwait 0.5");
    EXPECT_EQ(Progress().boosterBonusIndex, 0);
    EXPECT_EQ(Player().GetGold(), 940);
    EXPECT_EQ(Event().GetMatchScore(), 15);  // the step's 3 in place of the booster's 2
    Do("tap #bonus-buy\nwait 0.5");
    EXPECT_EQ(Progress().boosterBonusIndex, 1);
    EXPECT_TRUE(Has("bonus-buy"));  // the last step: the button stays, out of use
    EXPECT_FALSE(Enabled("bonus-buy"));
    EXPECT_TRUE(Shows("Top multiplier!"));
    Do("tap #bonus-open\nwait 0.1");
    for (const ButtonWidget* button : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<ButtonWidget>())
        if (button->GetNode().name == "bonus-open") EXPECT_EQ(button->GetNode().LocalScale(), Vec3(1));  // no punch
    Do("wait 1");
    EXPECT_FALSE(Shows("Top multiplier!"));
}

// The first booster of a content is only noted; a later one, once the cooldown is over, promotes the bundle, whose
// offer then leads back to the event popup.
TEST_F(SeasonalMainPopup, ALaterBoosterPromotesTheBundleWhoseOfferLeadsBack) {
    Start();
    WaitForMenu();
    Do("give gold 1000");
    Open();
    Do("tap #booster-gold\nwait 1");
    EXPECT_FALSE(Has("check-it-out"));
    EXPECT_TRUE(Player().GetBoosterPurchasedForSeasonalEvent("holiday_lights"));
    Do("tap #close\nuntil no popup");
    SetBoosterLeft(0);
    Do("wait 1");
    Open();
    Do("tap #booster-gold\nwait 1");
    ASSERT_TRUE(Has("check-it-out"));
    Do("tap #check-it-out\nuntil popup SeasonalEventIAPOfferPopup\ntap #close\nuntil popup SeasonalEventMainPopup");
}

TEST_F(SeasonalMainPopup, APlayerShortOfGoldGoesThroughTheStoreAndBack) {
    Start();
    WaitForMenu();
    Do("give gold 10");
    SetBoosterLeft(6000);
    Open();
    Do("tap #bonus-buy\nwait 1");
    EXPECT_EQ(Player().GetGold(), 10);
    EXPECT_EQ(State("/popup").AsText(), "StorePage");
    Do("tap #close\nuntil popup SeasonalEventMainPopup");
}

TEST_F(SeasonalMainPopup, ABundleBoughtMeanwhileTurnsTheBuyButtonIntoTheTimeLeft) {
    Start();
    WaitForMenu();
    Open();
    EXPECT_TRUE(Has("seasonal-multiplier"));
    Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent1);
    Do("wait 1.5");
    EXPECT_FALSE(Has("seasonal-multiplier"));
    EXPECT_TRUE(ShowsExactly("59:59") || ShowsExactly("59:58"));  // the time alone
}

// The multiplier's buy button gives way to the offer without a click of its own; the offer then speaks for itself.
TEST_F(SeasonalMainPopup, TheMultipliersBuyButtonClosesTheEventPopupSilentlyForTheOffer) {
    Start();
    WaitForMenu();
    Open();
    Do("sounds\ntap #seasonal-multiplier\nwait 0.1");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
    Do("until popup SeasonalEventIAPOfferPopup");
}

TEST_F(SeasonalMainPopup, ItOpensOnTheLeaderboardOnceTheGrandPrizeIsClaimedWhoseStickersItShows) {
    Start();
    WaitForMenu();
    Open();
    EXPECT_TRUE(Has("tab-rewards"));
    EXPECT_FALSE(Shows("Your score: 0"));
    Do("tap #close\nuntil no popup");
    ChangeProgress([](SeasonalEventProgressDTO& p) {
        p.currentRewardIndex = Event().GetGrandPrizeTier();
        p.seasonalEventClaimedRewardIndexes = {Event().GetGrandPrizeTier() - 1};
    });
    Open();
    EXPECT_TRUE(Shows("Your score: 0"));
    // Each tier reads its share alone, and with no tier reached the player's marker shows on none.
    EXPECT_TRUE(ShowsExactly("1%"));
    EXPECT_FALSE(Shows("Top 1%"));
    EXPECT_FALSE(ShowsExactly("100%"));
    EXPECT_FALSE(ShowsExactly("Sticker"));  // a sticker among the goods is its picture alone
    Do("tap #sticker-info\nwait 1");
    EXPECT_TRUE(Shows("Finish high on the leaderboard to win these stickers for your profile!"));
    Do("tap #close\nwait 1");  // the sticker panel's own
    EXPECT_FALSE(Shows("Finish high on the leaderboard to win these stickers for your profile!"));
    EXPECT_EQ(State("/popup").AsText(), "SeasonalEventMainPopup");
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// Letting a step expire drops it for good; adding time brings back the step that was lost, through the store first
// when the player is short of gold.
// The bundle's multiplier and its time are goods of their own; the offer and the starter count the run's days, then
// its hours, minutes and seconds.
TEST_F(SeasonalEventTest, TheOfferShowsTheBundlesTimeApartAndCountdownsReadTheClockBelowTwoDays) {
    Start();
    WaitForMenu();
    Event().TryShowIAPMultiplierPopup(true);
    Do("until popup SeasonalEventIAPOfferPopup\nwait 1");
    EXPECT_TRUE(ShowsExactly("x2"));
    EXPECT_TRUE(ShowsExactly("+1h"));  // the first bundle's hour
    Do("tap #close\nuntil no popup");

    // 30 hours before the end: "30:00:29" on both, where the menu's button reads "30:00".
    Do(fmt::format("skip {}", Event().GetEventEndTimestamp() - ServerNow() - 30 * 3600 - 30));
    const auto showsTheClock = [this] {
        const json::Value texts = State("/texts");
        return std::ranges::any_of(texts.Items(), [](const json::Value& text) {
            return text.AsText().starts_with("30:00:") && text.AsText().size() == 8;
        });
    };
    Event().TryShowIAPMultiplierPopup(true);
    Do("until popup SeasonalEventIAPOfferPopup\nwait 1");
    EXPECT_TRUE(showsTheClock()) << "the offer";
    Do("tap #close\nuntil no popup");
    Event().ShowStarterPopup({});
    Do("until popup SeasonalEventStarterPopup\nwait 1");
    EXPECT_TRUE(showsTheClock()) << "the starter";
}

TEST_F(SeasonalEventTest, TheLostStepWarningRestoresTheStepOrLetsItGo) {
    Start();
    WaitForMenu();
    Do("give gold 10");
    Event().ActivateRVBooster();
    Event().PurchasedBonusBoosterMultiplier();
    Do(fmt::format("skip {}\nwait 0.1", Event().GetRemainingTimestampToRVBoosterFinish() + 1));
    ASSERT_FALSE(Event().IsRVBoosterActive());
    ASSERT_EQ(Progress().previousBoosterBonusIndex, 0);

    Event().ShowBonusBoosterMultiplierTimeoutWarningPopup();
    Do("until button #add-time\ntap #add-time\nuntil popup StorePage\nuntil button #close\ntap #close");
    Do("until popup SeasonalEventMultiplierTimeoutWarningPopup\ngive gold 100\nuntil button #add-time\ntap "
       "#add-time\nwait 1");
    EXPECT_EQ(Player().GetGold(), 75);
    EXPECT_TRUE(Event().IsRVBoosterActive());
    EXPECT_EQ(Progress().boosterBonusIndex, 0);
    EXPECT_EQ(Event().GetMatchScore(), 15);

    Do(fmt::format("skip {}\nwait 0.1", Event().GetRemainingTimestampToRVBoosterFinish() + 1));
    Event().ShowBonusBoosterMultiplierTimeoutWarningPopup();
    Do("until button #later\ntap #later\nwait 1");
    EXPECT_EQ(Progress().boosterBonusIndex, -1);
    EXPECT_EQ(Progress().previousBoosterBonusIndex, -1);
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// Videos start the booster while today's are below the limit and the time left below boosterRVMaxTime; then gold
// adds to it until it stands at its most.
TEST_F(SeasonalMainPopup, TheBoosterIsStartedWithVideosThenStackedWithGoldToItsMost) {
    run.Set("useRV", true);
    Start();
    WaitForMenu();
    Do("give gold 1000");
    Open();
    for (int video = 1; video <= 2; ++video) {
        Do("until button #booster-video\ntap #booster-video\nuntil text Reward earned!\ntap #close\nwait 1");
        EXPECT_EQ(Progress().rvBoosterActivations, video);
    }
    EXPECT_FALSE(Has("booster-video"));  // 3600 s left, as many as boosterRVMaxTime
    // Gold is offered while the time left is below the most, so the last activation may pass it.
    int taps = 0;
    for (; Has("booster-gold") && taps < 4; ++taps) Do("tap #booster-gold\nwait 0.5");
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(Player().GetGold(), 1000 - 3 * 25);
    EXPECT_GE(Event().GetRemainingTimestampToRVBoosterFinish(), 7200);
    EXPECT_EQ(Progress().boosterActivations, 5);
    EXPECT_TRUE(Has("booster-full"));
}

TEST_F(SeasonalEventTest, TheRunDressesThePlayButtonUntilItEnds) {
    Start();
    WaitForMenu();
    MainMenuPage& page = *Scenes::Root().FindInChildren<MainMenuPage>();
    const Color ownFill = Theme::Primary.Plate().fill.top;
    EXPECT_TRUE(page.PlayDecoration->IsVisible());
    EXPECT_EQ(page.PlayDecoration->GetImage(), Image("🎄"));
    EXPECT_EQ(page.PlayButton->Style().fill.top, Theme::Red.Plate().fill.top);  // the Holiday bar's red

    Do(fmt::format("skip {}\nwait 0.1", Event().GetEventEndTimestamp() - ServerNow() + 1));
    ASSERT_FALSE(Event().IsEventActive());
    EXPECT_FALSE(page.PlayDecoration->IsVisible());
    EXPECT_EQ(page.PlayButton->Style().fill.top, ownFill);
}

TEST(SeasonalEventBar, ThePlayButtonOrnamentShrinksOnlyOnScreensTallerThanSixteenByNine) {
    EXPECT_EQ(SeasonalEventBarUI::PlayScalerSize({1080, 2340}), 0.55f);
    EXPECT_EQ(SeasonalEventBarUI::PlayScalerSize({1080, 1920}), 0.85f);  // 16:9 is not above 1.78
    EXPECT_EQ(SeasonalEventBarUI::PlayScalerSize({768, 1024}), 0.85f);
}

// The menu's button carries the progress panel: the points toward the tier, the tier's reward and the multiplier in
// force. A bought step that runs out while the player waits on the plain menu raises the warning that offers to keep
// it, once, also with the event popup open, whose panel sees the same tick.
TEST_F(SeasonalMainPopup, TheMenuButtonsPanelWarnsOfALostStepOnce) {
    Start();
    WaitForMenu();
    const json::Value panel = Do("side buttons")["sideButtons"]["seasonal-event"];
    ASSERT_TRUE(panel["shown"].AsBool());
    EXPECT_TRUE(Shows(fmt::format("0/{}", Event().GetMatchScoreReq(0))));
    EXPECT_FALSE(Shows("x2"));

    for (const bool eventPopupOpen : {false, true}) {
        SCOPED_TRACE(eventPopupOpen);
        Event().ActivateRVBooster();
        Event().PurchasedBonusBoosterMultiplier();
        Do("wait 1.5");
        EXPECT_TRUE(Shows(fmt::format("x{}", Event().GetTotalMatchMultiplier())));
        if (eventPopupOpen) Open();
        Do(fmt::format("skip {}\nwait 1.5", Event().GetRemainingTimestampToRVBoosterFinish() + 1));
        Do("until popup SeasonalEventMultiplierTimeoutWarningPopup\nwait 1");
        Do("tap #later\nuntil no popup\nwait 1");
        EXPECT_TRUE(State("/popup").IsNull()) << "the warning came once";
    }
}

// A bought multiplier above the booster's that runs out with no bonus step ever bought has nothing to offer: the
// player's popup stays open. The level-end popups carry the same panel.
TEST_F(SeasonalMainPopup, AMultiplierRunOutWithoutABoughtStepLeavesThePlayersPopup) {
    run.Set("iapMult", 3);  // above the booster's 2
    Start();
    WaitForMenu();
    ASSERT_EQ(Progress().previousBoosterBonusIndex, -1);
    Event().OnPurchaseSuccess(ProductTypes::SeasonalEvent1);
    Open();
    Do("wait 1.5");
    Do(fmt::format("skip {}\nwait 2", Event().GetRemainingTimestampToIAPMultiplierFinish() + 1));
    ASSERT_FALSE(Event().IsIAPMultiplierPurchased());
    EXPECT_EQ(State("/popup"), json::Value("SeasonalEventMainPopup"));
}

TEST_F(SeasonalEventTest, TheMenuButtonHearsTheFirstBoosterChangeOnly) {
    Start();
    WaitForMenu();
    Do("give gold 1000\nsounds\ntap #seasonal-event\nuntil popup SeasonalEventMainPopup\nwait 0.5");
    EXPECT_EQ(Do("sounds")["sounds"].At(0)["clip"], "button");
    auto& popup = *dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup());
    auto& args = static_cast<SeasonalEventMainPopupArgs&>(*popup.PropertyArgs);
    ASSERT_TRUE(args.OnBoosterMultiplierUpdated);
    Do("tap #booster-gold\nwait 0.5");
    EXPECT_GT(Progress().boosterEndTimestamp, ServerNow());
    EXPECT_FALSE(args.OnBoosterMultiplierUpdated);
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// The first reward stands at twice the plain size alone, at one and a half beside one more (which takes it too), and
// at the plain size among more; it is the count of rewards that says so, not that of their tiles.
TEST_F(SeasonalEventTest, TheRewardPopupSizesItsFirstRewardByHowManyComeWithIt) {
    Start();
    WaitForMenu();
    SeasonalEventReward reward;
    reward.GoldRewardAmount = 100;
    reward.PowerUpRewardList = {{PowerUpTypes::Hint, 1}, {PowerUpTypes::Magnet, 1}};
    SeasonalEventRewardBase hints;
    hints.PowerUpRewardList = {{PowerUpTypes::Hint, 2}};
    struct Case {
        int extras;
        float size;
        std::size_t tiles;
    };
    for (const Case& c : {Case{0, 260, 3}, Case{1, 195, 4}, Case{2, 130, 5}}) {
        SCOPED_TRACE(c.extras);
        reward.additionalRewards.assign(c.extras, hints);
        Popups().ShowSeasonalEventRewardPopup({.RewardIndex = 0, .Reward = reward, .OnClaimReward = {}});
        Do("until popup SeasonalEventRewardPopup\nwait 1");
        std::map<float, std::size_t> sizes;
        for (const PictureWidget* picture :
             Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<PictureWidget>())
            if (const float width = const_cast<PictureWidget*>(picture)->GetSize().x; width >= 130) ++sizes[width];
        EXPECT_EQ(sizes[c.size], c.tiles);
        EXPECT_EQ(sizes.size(), 1u);
        // The numbers wear the content's General text style: the holiday run outlines them in its deep blue.
        int gold = 0;
        for (const LabelWidget* label : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<LabelWidget>()) {
            if (label->Text() != "100") continue;
            ++gold;
            EXPECT_EQ(label->Style().outlineColor, Color::Hex(0x1E3A8A));
        }
        EXPECT_EQ(gold, 1);
        Popups().GetCurrentActivePopup()->ClosePopup();
        Do("wait 1");
    }
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// The starter wears the running content's look: its title the content's Title text style, and the content's effect
// placed over its scenery, beside the four pictures that the scenery has of its own.
TEST_F(SeasonalEventTest, TheStarterWearsTheRunsLook) {
    Start();
    WaitForMenu();
    Event().ShowStarterPopup({});
    Do("until popup SeasonalEventStarterPopup\nwait 1");
    Popup& popup = *Popups().GetCurrentActivePopup();
    const LabelWidget* title = nullptr;
    for (const LabelWidget* label : popup.GetNode().FindAllInChildren<LabelWidget>())
        if (label->GetNode().name == "Title") title = label;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Style().outlineColor, Color::Hex(0x7F1D1D));  // the holiday content's Title
    const PictureWidget* backdrop = nullptr;
    for (const PictureWidget* picture : popup.GetNode().FindAllInChildren<PictureWidget>())
        if (picture->GetNode().name == "Backdrop") backdrop = picture;
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->GetNode().Parent()->Children().size(), 5u);
}

// The Holiday starter arranges its progress panel; the Color starter only keeps its close callback, and has none.
TEST_F(SeasonalEventTest, OnlyTheHolidayStarterShowsTheProgress) {
    Start();
    WaitForMenu();
    for (const auto& [screen, panels] :
         {std::pair{"SeasonalEventStarterPopup", 1}, {"ColorSeasonalEventStarterPopup", 0}}) {
        SCOPED_TRACE(screen);
        Do(fmt::format("open {}\nwait 1", screen));
        int shown = 0;
        for (const Widget* widget : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<Widget>())
            if (widget->GetNode().name == "seasonal-progress") ++shown;
        EXPECT_EQ(shown, panels);
        Do("back\nwait 1");
    }
}

}  // namespace
}  // namespace tandix
