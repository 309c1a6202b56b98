/*
 * Exercises the pieces that live events share: rewards, the view that draws them, the timed popup
 * and the look of a screen. Most tests start by going home and place their own widgets on a popup
 * canvas, so no event has to be running. Time passes through "wait" commands, and counts are
 * compared before and after them. The last test needs no fixture, since it works on a plain config
 * object.
 */
#include "CyclicEventTest.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardController.h"
#include "liveops/common/GameReward.h"
#include "liveops/common/LiveOpsPopup.h"
#include "liveops/common/RewardView.h"
#include "liveops/style/UIStyleController.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using LiveOpsCommon = CyclicEventTest;

TEST_F(LiveOpsCommon, AGameRewardOfAnyKindIsReceivedAsShown) {
    GoHome();
    struct Case {
        GameReward reward;
        int amount;  // after the conversion
    };
    // Conversion raises an amount below 1 to 1, so 0 and -5 both end as 1 while 3 stays 3. It
    // writes the result back into the reward itself, which is why the loop reads Amount
    // afterwards.
    Case cases[] = {{{0, RewardType::Gold}, 1}, {{-5, RewardType::Gold}, 1}, {{3, RewardType::Magnet}, 3}};
    for (Case& c : cases) {
        c.reward.ConvertToItemRewards();
        EXPECT_EQ(c.reward.Amount, c.amount);
    }
    // One reward fills one kind of entry: three magnets make a single list entry with amount 3 and
    // leave the gold at 0.
    const ItemRewards magnets = GameReward{3, RewardType::Magnet}.ConvertToItemRewards();
    EXPECT_EQ(magnets.PowerUpRewardList, (std::vector<PowerUpDTO>{{PowerUpTypes::Magnet, 3}}));
    EXPECT_EQ(magnets.GoldRewardAmount, 0);
    // A kind given as the bare number 10 converts to an empty set, even though its amount is
    // positive.
    GameReward unknown{5, RewardType(10)};
    EXPECT_FALSE(unknown.ConvertToItemRewards().HasRewards());

    // Skip-its and ad-free time were dropped by the chest's grant: they arrive.
    RewardController& rewards = *Controllers().RewardController;
    // Both balances are read before the grants, so the checks hold whatever the player starts
    // with.
    const int skipIts = Player().GetSkipIts();
    const int adFree = Player().GetAdBlockTimeRemaining();
    GameReward{2, RewardType::SkipItsAmount}.GiveReward("pinata party", rewards);
    GameReward{30, RewardType::AdBlockDuration}.GiveReward("pinata party", rewards);
    EXPECT_EQ(Player().GetSkipIts(), skipIts + 2);
    // The reward's 30 is in minutes and the remaining time in seconds, so the balance grows by
    // 1800.
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), adFree + 30 * 60);

    const std::vector<int> values{4, 7, 9};
    // The search keeps the list's order: 7 is returned although 9 matches too. Without a match it
    // returns the type's default, so for ints a result of 0 can also mean "not found".
    EXPECT_EQ(FirstOrDefaultWithForLoop(values, [](int v) { return v > 5; }), 7);
    EXPECT_EQ(FirstOrDefaultWithForLoop(values, [](int v) { return v > 50; }), 0);
}

TEST_F(LiveOpsCommon, ARewardViewPicksItsPictureAndText) {
    GoHome();
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    RewardView& view = *ground.Add(View<RewardView>());
    // For gold the picture depends on the amount, a pile for 250 and a single coin for 99.
    // Infinite lives show their own heart at 500.
    EXPECT_EQ(view.GetSprite(RewardType::Gold, 250), std::string(Icon::Gold3));
    EXPECT_EQ(view.GetSprite(RewardType::Gold, 99), std::string(Icon::Coin));
    EXPECT_EQ(view.GetSprite(RewardType::InfiniteLifeRewardMinutes, 500), std::string(Icon::HeartInfinite));
    // The same view is initialized twice, so the second call must replace the first text. Minutes
    // get the suffix "m", gold a leading plus.
    view.Initialize(30, RewardType::InfiniteLifeRewardMinutes);
    EXPECT_TRUE(Shows("30m"));
    view.Initialize(250, RewardType::Gold);
    EXPECT_TRUE(Shows("+250"));
    view.Remove();
}

// Counts how often the timer bar is drawn, whether StartTimer or the clock asked for it. Note
// gives the test a public way into SupportLog.
class CountdownPopup : public LiveOpsPopup {
public:
    int ticks = 0;
    void Note(const std::string& line) const { SupportLog(line); }

protected:
    void UpdateTimerBarUI(int endTime) override {
        // The base still does its own drawing, so the count is taken on the real path.
        LiveOpsPopup::UpdateTimerBarUI(endTime);
        ++ticks;
    }
};

TEST_F(LiveOpsCommon, ACountdownPopupTicksOnceASecondWhileItIsOpen) {
    GoHome();
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    Handle<CountdownPopup> popup = ground.Add(View<CountdownPopup>());
    // Never arranged, it has no clock and no support log: it draws once and logs nothing.
    popup->StartTimer(ServerNow() + 100);
    popup->Note("Never arranged");
    EXPECT_FALSE(popup->TimerRegisterd);
    // Long enough for two ticks: a registered clock would bring the count to 3.
    Do("wait 2.05");
    EXPECT_EQ(popup->ticks, 1);

    // Arranging has to come before StartTimer, as the clock is registered only on an arranged
    // popup.
    popup->ArrangePopupInternal(std::make_shared<PopupArgs>());
    popup->ticks = 0;
    popup->StartTimer(ServerNow() + 100);
    // A restart replaces the running clock. Each StartTimer also draws at once, hence 2 before any
    // time has passed.
    popup->StartTimer(ServerNow() + 200);
    EXPECT_EQ(popup->ticks, 2);
    // Three ticks on top of the two immediate draws give 5; two clocks side by side would give 8.
    // The extra 0.05 seconds lets the third tick land before the check.
    Do("wait 3.05");
    EXPECT_EQ(popup->ticks, 5);  // one a second, not two
    // Hiding the popup is enough to unregister its clock, so three more seconds leave the count at
    // 5.
    popup->SetVisible(false);
    EXPECT_FALSE(popup->TimerRegisterd);
    Do("wait 3");
    EXPECT_EQ(popup->ticks, 5);
    // Its lines in the support log go under its own name.
    popup->Note("Countdown shown");
    // The log has to be saved before the file is read, or the line just noted might not be in it
    // yet.
    Controllers().SupportLogController->SaveLog();
    const std::string log = Files::Read(Files::DataPath("support.log")).value();
    EXPECT_THAT(log, testing::HasSubstr("INFO [CountdownPopup] Countdown shown"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Never arranged")));
    popup->Remove();
}

TEST_F(LiveOpsCommon, EachRefreshPlacesAFurtherEffect) {
    GoHome();
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    Widget& spawner = *ground.Add(Stack().Fill());
    UIStyleController& style = spawner.GetNode().Add<UIStyleController>("progress", EventProviderType::ItemCollect);
    style.SEVfxObject = SEVfxType::FullScreen;
    style.VFXSpawner = spawner;
    Do("wait 0.1");
    // The controller places one effect by itself soon after it is added. The later 4 is this one
    // plus three refreshes, so earlier effects stay in place.
    ASSERT_EQ(spawner.GetNode().Children().size(), 1u);
    for (int i = 0; i < 3; ++i) style.RefreshUIStyle();
    Do("wait 0.1");
    EXPECT_EQ(spawner.GetNode().Children().size(), 4u);
    spawner.Remove();
}

// A look handed in styles the pictures; texts are styled only while the screen has a look of its own.
TEST_F(LiveOpsCommon, TextsAreStyledOnlyOnAScreenWithALookOfItsOwn) {
    GoHome();
    // The id "no-such-screen" has no look to be found, so this error is expected here.
    AllowError("Cannot find config!");
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    // Builds a place with one picture and one title under a controller for the given id. The
    // widgets are added first because that binds the handles the controller is then given.
    const auto screen = [&ground](const char* id) {
        Widget& place = *ground.Add(Stack().Fill());
        Handle<PictureWidget> picture;
        Handle<LabelWidget> title;
        place.Add(Picture("").Named("mascot").Bind(picture));
        place.Add(Label("As built").Named("title").Bind(title));
        UIStyleController& style = place.GetNode().Add<UIStyleController>(id, EventProviderType::ItemCollect);
        style.SwappableImages = {picture};
        style.SwappableTextFields = {title};
        return std::tuple{&style, picture, title};
    };
    const auto [unnamed, unnamedPicture, unnamedTitle] = screen("no-such-screen");
    const auto [progress, progressPicture, progressTitle] = screen("progress");
    Do("wait 0.1");
    EXPECT_EQ(progressTitle->Text(), "Camp Road Trip");
    // The look of "progress" is handed to the controller whose own id has none: its picture then
    // matches the other screen's, while its title keeps the built text.
    unnamed->RefreshUIStyle(
        UIStyleController::ProviderOf(EventProviderType::ItemCollect)->GetUIConfig("progress", false));
    EXPECT_EQ(unnamedPicture->GetImage(), progressPicture->GetImage());
    EXPECT_EQ(unnamedTitle->Text(), "As built");
    ground.Remove();
}

// While a look is edited, picture entries added after the first edit start white with a border scale of 1.
TEST(SEUIStyleConfig, EntriesAddedWhileEditingStartWhiteAndUnscaled) {
    SEUIStyleConfig look;
    look.imageSwappables = {{.StyleID = "frame", .MainColor = "#FF0000", .PPUM = 3}};
    look.OnValidate();  // the first edit only counts
    EXPECT_EQ(look.imageSwappables[0].MainColor, "#FF0000");
    // The ribbon gets a colour of its own to show that the next OnValidate overwrites it, not
    // merely fills a gap.
    look.imageSwappables.push_back({.StyleID = "ribbon", .MainColor = "#00FF00"});
    look.imageSwappables.push_back({.StyleID = "badge"});
    // The first call saw one entry and now there are three, so indexes 1 and 2 are reset while
    // index 0 keeps its red and its 3.
    look.OnValidate();
    EXPECT_EQ(look.imageSwappables[0].MainColor, "#FF0000");
    EXPECT_EQ(look.imageSwappables[0].PPUM, 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(look.imageSwappables[i].MainColor, "#FFFFFFFF");
        EXPECT_EQ(look.imageSwappables[i].PPUM, 1);
    }
    look.imageSwappables[1].MainColor = "#123456";  // an edit of an entry already there stays
    // The number of entries has not changed since the last call, so nothing counts as new and the
    // edit survives.
    look.OnValidate();
    EXPECT_EQ(look.imageSwappables[1].MainColor, "#123456");
}

}  // namespace
}  // namespace tandix
