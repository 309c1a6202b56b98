/*
 * Drives shared widgets inside a running menu and checks what they show, count and report over
 * time. A test goes home, shows or finds its widget, calls it directly or taps it by name through
 * Do, then lets time pass before reading its state. Waits are part of the assertions: they are
 * chosen to fall before or after a moment at which the widget must change. Count turns a local
 * integer into a callback counter, so callbacks that fire twice or not at all are noticed.
 */
#include "ads/rewarded/RVButton.h"
#include "ads/rewarded/VideoWatcher.h"
#include "core/audio/Sounds.h"
#include "core/theme/Icon.h"
#include "economy/gold/DiamondBarUI.h"
#include "economy/gold/GoldBarUI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/chest/ChestColorController.h"
#include "ui/menu/MenuTest.h"
#include "ui/menu/TimedSideButton.h"
#include "ui/motion/ViewAnimationController.h"
#include "ui/popup/CanvasRendererController.h"
#include "ui/widgets/InformationTextController.h"
#include "ui/widgets/ToggleSliderController.h"

namespace tandix {
namespace {

using SharedWidgets = MenuTest;

/// Counts down to `end`, on the real clock. Its event's end hides it, as a finished event's menu slot does.
class CountdownProbe final : public TimedSideButton {
public:
    CountdownProbe() : TimedSideButton(Icon::Trophy, "") {}

    // Compared with Time::RealNow, so the default of 0 means the countdown is over at its first
    // check.
    double end = 0;
    // Ticks rise with every check for the end, arrangements with every call of
    // ArrangeAppropriateUI, which lets the test see both from outside.
    int ticks = 0, arrangements = 0;

    using TimedSideButton::FlyHeldGold;
    using TimedSideButton::HoldGold;
    using TimedSideButton::IsCountingDown;
    using TimedSideButton::SetPopupShowing;
    using TimedSideButton::StartCountdown;

private:
    std::string CountdownText() const override { return "soon"; }
    // Hides the button before reporting the end, so the base class has to finish a countdown whose
    // button went invisible within the same tick.
    bool IsCountdownOver() override {
        ++ticks;
        const bool isOver = Time::RealNow() >= end;
        if (isOver) SetVisible(false);
        return isOver;
    }
    void ArrangeAppropriateUI() override { ++arrangements; }
};

TEST_F(SharedWidgets, ASideButtonCountsDownOnlyWhileShownAndClosesItsPopupAtTheEnd) {
    GoHome();
    CountdownProbe& button = Show(View<CountdownProbe>());
    button.end = Time::RealNow() + 3;
    button.StartCountdown();
    Do("wait 1.5");
    EXPECT_GE(button.ticks, 1);

    // About 1.5 of the 3 seconds remain here. The wait below runs past the end, yet nothing may
    // notice it while the button is hidden.
    button.SetVisible(false);
    const int ticksShown = button.ticks;
    Do("wait 3");
    EXPECT_EQ(button.ticks, ticksShown) << "a hidden button does not tick";
    EXPECT_EQ(button.arrangements, 0);

    Popups().ShowNicknamePopup();
    Do("until popup NicknamePopup");
    // Tells the button that the open popup is its own, which is what lets the end of the countdown
    // close it. It must be set before the button is shown again, as the end has already passed by
    // then.
    button.SetPopupShowing(true);
    button.SetVisible(true);
    Do("wait 1.5");
    EXPECT_EQ(button.arrangements, 1) << "the countdown went on once shown, and ended although the end hid it";
    EXPECT_FALSE(button.IsCountingDown());
    Do("wait 1");
    EXPECT_FALSE(Popups().IsPopupActive());
}

TEST_F(SharedWidgets, ASideButtonHoldsAClaimsGoldBackUntilItLetsItFlyIn) {
    GoHome();
    CountdownProbe& button = Show(View<CountdownProbe>());
    const GoldBarUI& gold = *Scenes::Root().FindInChildren<GoldBarUI>();
    const int shown = gold.ShownAmount();
    // The hold comes before the gold is added. In the other order the counter could move to the
    // new amount before it is frozen.
    button.HoldGold(250);
    Player().AddGold(250, "none");
    Do("wait 1");
    EXPECT_EQ(gold.ShownAmount(), shown) << "the counter waits for the coins";

    button.FlyHeldGold();
    Do("wait 3");
    EXPECT_EQ(gold.ShownAmount(), shown + 250);
    EXPECT_FALSE(gold.IsFrozen());

    // Nothing would arrive to release a hold of zero, so it must not freeze the bar, and the later
    // FlyHeldGold must leave the amount alone.
    button.HoldGold(0);
    EXPECT_FALSE(gold.IsFrozen()) << "a claim without gold holds nothing";
    button.FlyHeldGold();
    Do("wait 1");
    EXPECT_EQ(gold.ShownAmount(), shown + 250);
}

TEST_F(SharedWidgets, CoinsFlyIntoTheGoldBarSilently) {
    GoHome();
    GoldBarUI& gold = *Scenes::Root().FindInChildren<GoldBarUI>();
    Player().AddGold(100, "none");
    // The gold is already in the player's record; this call asks for the flight into the bar, and
    // the three seconds cover it before the sounds are read.
    gold.CollectCoin(100);
    Do("wait 3");
    const json::Value sounds = Do("sounds")["sounds"];
    for (size_t i = 0; i < sounds.Size(); ++i) EXPECT_NE(sounds.At(i)["clip"], Sounds::Coin);
}

TEST_F(SharedWidgets, NothingToCollectUnfreezesTheBarAtOnceEvenWhileCoinsFly) {
    GoHome();
    GoldBarUI& gold = Find<GoldBarUI>();
    gold.SetGoldBarFreezeStatus(true);
    Player().AddGold(100, "none");
    int collected = 0;
    gold.CollectCoin(100, true, Vec2(0), Count(collected));
    Do("wait 0.3");
    // Comes 0.3 seconds into the flight of the first 100. It has to lift the freeze at once
    // without dropping that flight or its callback, which is still due exactly once.
    gold.CollectCoin(0);
    EXPECT_FALSE(gold.IsFrozen());
    Do("wait 2");
    EXPECT_EQ(collected, 1) << "the coins in the air land as they would have";
}

// Diamonds have no caller yet; a second fly-in runs beside the first instead of cutting it short.
TEST_F(SharedWidgets, ADiamondFlyInLeavesTheOneUnderWayToLand) {
    GoHome();
    DiamondBarUI& diamonds = Show(View<DiamondBarUI>());
    diamonds.SetDiamondBarFreezeStatus(true);
    // The 5 diamonds are in the record from the start and are split over two flights, 3 and 2, so
    // the bar must end on the full balance when both have landed.
    Player().AddDiamond(5);
    int first = 0, second = 0;
    diamonds.CollectDiamond(3, true, Vec2(0), Count(first));
    Do("wait 0.05");
    diamonds.CollectDiamond(2, true, Vec2(0), Count(second));
    Do("wait 0.5");
    // The second flight started 0.05 seconds after the first. Had it cut the first short, that
    // callback would have run by now.
    EXPECT_EQ(first, 0) << "not ended at once";
    Do("wait 2");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(diamonds.IsFrozen());
    EXPECT_EQ(diamonds.ShownAmount(), Player().GetDiamond());
}

TEST_F(SharedWidgets, AToastReplacesTheLastAndFollowsItsOwnClock) {
    GoHome();
    InformationTextController& toast = *Controllers().InformationTextController;
    toast.ShowInfoText("First");
    Do("wait 1");
    toast.ShowInfoText("Second");
    // Second is 2.7 seconds old here and First would be 3.7. A timer left over from First would
    // have taken Second down with it.
    Do("wait 2.7");
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(Shows("Second"));

    // With time stopped, a toast of the ordinary kind stays: Second is still there after another
    // second, 3.7 in all.
    Time::SetScale(0);
    Do("wait 1");
    EXPECT_TRUE(Shows("Second"));
    // The last argument puts this toast on a clock that ignores the time scale, so it goes within
    // 3 seconds although the scale is still 0.
    toast.ShowInfoText("Third", -80, 30, true);
    Do("wait 1");
    EXPECT_TRUE(Shows("Third"));
    Do("wait 2");
    EXPECT_FALSE(Shows("Third"));
}

TEST_F(SharedWidgets, TheVideoButtonWaitsForAnAdAndRewardsADoubleTapOnce) {
    // Set before the menu opens, so that no ad is loaded by the time the button is made.
    Do("ads noload");
    GoHome();
    int rewards = 0, clicks = 0;
    RVButton& button = Show(View<RVButton>());
    button.Setup({.Placement = "StoreFreeGold", .OnRVWatched = Count(rewards), .OnButtonClicked = Count(clicks)});
    Do("wait 2");
    EXPECT_TRUE(button.IsLoading());

    Do("ads ok\nuntil button #watch");
    // Called directly twice rather than tapped, so no frame passes between the two and the button
    // itself must drop the second call.
    button.OnRewardedButtonClicked();
    button.OnRewardedButtonClicked();
    // Eight seconds let the video play to its end, so the reward is due once.
    Do("wait 8\nhome");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rewards, 1);

    Do("until button #watch\nads noload\ntap #watch\nwait 2");  // its ad went away meanwhile
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.IsLoading()) << "a tap without an ad does nothing more";
    EXPECT_EQ(rewards, 1);
}

// The poll is one way out of waiting; an arrange that finds the ad already there is the other, and it does not wait
// for the poll's next second.
TEST_F(SharedWidgets, TheVideoButtonIsReadyAtTheArrangeThatFindsItsAd) {
    Do("ads noload");
    GoHome();
    RVButton& button = Show(View<RVButton>());
    button.Setup({.Placement = "StoreFreeGold"});
    Do("wait 1.5");
    ASSERT_TRUE(button.IsLoading());

    Do("ads ok");
    // Looks every 0.02 seconds for at most 200 rounds, about 4 seconds. The short waits bring the
    // arrange below close behind the ad's arrival, instead of giving the button's own poll time to
    // get there first.
    for (int i = 0; i < 200 && !VideoWatcher::IsLoadedFor("StoreFreeGold", true); ++i) Do("wait 0.02");
    ASSERT_TRUE(VideoWatcher::IsLoadedFor("StoreFreeGold", true));
    button.ArrangeAppropriateUI();
    EXPECT_FALSE(button.IsLoading());
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(SharedWidgets, TheVideoButtonSpendsSkipItsWhileTheyLast) {
    GoHome();
    int rewards = 0;
    Player().SetSkipIts(1);
    RVButton& button = Show(View<RVButton>());
    button.Setup({.Placement = "StoreFreeGold", .UseSkipIts = true, .OnRVWatched = Count(rewards)});
    // No wait follows the tap: a skip-it pays for the reward without a video, so the reward and
    // the spent item are visible immediately.
    Do("until button #watch\ntap #watch");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Player().GetSkipIts(), 0);

    Player().SetSkipIts(5);
    // The last skip-it is gone, so the button has turned into a video button and leaves the new 5
    // untouched. Going home after a second closes the video before it has earned anything.
    Do("tap #watch\nwait 1\nhome");
    EXPECT_EQ(Player().GetSkipIts(), 5) << "it stays a video button until its owner says otherwise";
    EXPECT_EQ(rewards, 1) << "the video was closed early";
}

TEST_F(SharedWidgets, TheSwitchReportsOneChangeAtATimeOnceItIsSetUp) {
    GoHome();
    ToggleSliderController& toggle = Show(View<ToggleSliderController>().Named("switch"));
    // Before Setup a tap must not change the value.
    Do("tap #switch\nwait 0.3");
    EXPECT_FALSE(toggle.ToggleValue());

    std::vector<bool> changes;
    toggle.Setup(false, {Unowned, [&](bool value) { changes.push_back(value); }});
    // The second tap lands while the switch is still moving from the first and is dropped. The
    // first gives true and the third, after the move, gives false; had all three counted, the list
    // would be true, false, true.
    Do("sounds\ntap #switch\ntap #switch\nwait 0.3\ntap #switch\nwait 0.3");
    EXPECT_EQ(changes, (std::vector{true, false}));
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array()) << "the switch moves silently";
}

TEST_F(SharedWidgets, APanelComesToRestWhereItWasAfterAnInterruptedEntrance) {
    GoHome();
    Widget& panel = Show(View<Widget>().Scale(0.9f));
    Widget& overlay = Show(View<Widget>().Alpha(0.8f));
    ViewAnimationController animation(panel, overlay);
    animation.MoveIn(0, 2, 2, 0, Ease::Linear);
    Do("wait 0.5");
    // Interrupts a two-second entrance after half a second, when scale and alpha are part of the
    // way. The panel must still rest at its original 0.9 and 0.8, not at the values it had when
    // interrupted.
    animation.MoveIn(0.5f, 0.2f, 0.1f, 0.1f, Ease::OutBack);
    Do("wait 0.5");
    EXPECT_FLOAT_EQ(panel.GetNode().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(overlay.Alpha(), 0.8f);
}

TEST_F(SharedWidgets, TheChestOpensOnceAndSoonerWithoutItsRattle) {
    GoHome();
    int openings = 0;
    ChestColorController& chest = Show(View<ChestColorController>());
    chest.OnLidOpened.Add(Count(openings));
    chest.OpenChestDirect();
    Do("wait 0.4");
    EXPECT_EQ(openings, 0);
    // A colour outside the known ones, set while the chest is opening, must not stop or repeat the
    // opening.
    chest.SetCurrentChest(static_cast<ChestColor>(99));
    // Asks again while the first opening is under way. The lid opens between 0.4 and 0.8 seconds
    // after the first call, and the last wait would reveal a second opening.
    chest.OpenChest();
    Do("wait 0.4");
    EXPECT_EQ(openings, 1);
    Do("wait 3");
    EXPECT_EQ(openings, 1);
}

TEST_F(SharedWidgets, ThePopupLayerTakesItsOrdersAndItsCameraFromTheMode) {
    GoHome();
    Node& holder = Scenes::Root().AddChild("Layer");
    std::vector<Handle<Canvas>> canvases;
    for (const char* name : {"Back", "Middle", "Front"}) canvases.emplace_back(Canvas::Create(holder, 0, name));
    // An empty handle stands for a destroyed canvas; the mode switch has to pass over it.
    canvases.emplace_back();  // gone before the switch
    auto& layer = holder.Add<CanvasRendererController>(canvases);
    const auto orders = [&] {
        std::vector<int> found;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(canvases[i]->SortOrder(), CanvasLayer::Popups);
            found.push_back(canvases[i]->OrderInLayer());
        }
        return found;
    };
    // The layer starts in overlay mode: orders count up from 100 in list order and its camera is
    // inactive. Without overlay they count from 1001 and the camera is active, and switching back
    // must restore the first state completely.
    EXPECT_EQ(orders(), (std::vector{100, 101, 102}));
    EXPECT_FALSE(layer.GetCamera().GetNode().IsActiveInHierarchy());

    layer.ChangeRendererMode(false);
    EXPECT_EQ(orders(), (std::vector{1001, 1002, 1003}));
    EXPECT_TRUE(layer.GetCamera().GetNode().IsActiveInHierarchy());

    layer.ChangeRendererMode(true);
    EXPECT_EQ(orders(), (std::vector{100, 101, 102}));
    EXPECT_FALSE(layer.GetCamera().GetNode().IsActiveInHierarchy());
}

}  // namespace
}  // namespace tandix
