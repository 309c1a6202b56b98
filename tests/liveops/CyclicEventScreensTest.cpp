#include "CyclicEventTest.h"

#include "core/ControllerManager.h"
#include "economy/rewards/ItemRewards.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "player/profile/StickerCatalogue.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using CyclicEventScreens = CyclicEventTest;

/// Whether the button with that name takes touches; null when it is not listed.
json::Value Enabled(const json::Value& buttons, const std::string& name) {
    for (const json::Value& button : buttons.Items()) {
        if (button["name"].AsText() == name) return button["enabled"];
    }
    return {};
}

// Each of the info panel's two buttons takes touches only once the fade that the other started is over.
TEST_F(CyclicEventScreens, TheInfoPanelTakesNoTapWhileItFades) {
    GoHome();
    Popups().ShowItemCollectEventProgressPopup(false);
    Do("until popup ItemCollectProgressPopup\nwait 2.5\ntap #info\nwait 0.1");
    EXPECT_EQ(Enabled(State("/buttons"), "info-close"), json::Value(false)) << "closes during its fade-in";
    Do("wait 0.3");
    EXPECT_EQ(Enabled(State("/buttons"), "info-close"), json::Value(true));
    EXPECT_EQ(Enabled(State("/buttons"), "info"), json::Value(false));
    Do("tap #info-close\nwait 0.1");
    EXPECT_EQ(Enabled(State("/buttons"), "info-close"), json::Value(false)) << "restarts its fade-out";
    Do("wait 0.3");
    EXPECT_EQ(Enabled(State("/buttons"), "info"), json::Value(true));
    EXPECT_FALSE(Shows("How it works"));
}

// A milestone's goods stand as a chest from two kinds on, ad-free time not counted; a single good shows a booster
// first.
TEST_F(CyclicEventScreens, ARewardItemIsAChestFromTwoKinds) {
    GoHome();
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    struct Case {
        ItemRewards reward;
        const char* shown;  // the single good's text, or null for a chest
    };
    ItemRewards hintAndAdFree(0, 0, {{PowerUpTypes::Hint, 1}});
    hintAndAdFree.AdBlockDuration = 30;
    ItemRewards skipIts;
    skipIts.SkipItsAmount = 2;
    const Case cases[] = {{hintAndAdFree, "+1"},
                          {ItemRewards(20, 0, {}), "20"},
                          {skipIts, "+2"},
                          {ItemRewards(50, 0, {{PowerUpTypes::Hint, 1}}), nullptr}};
    for (const Case& c : cases) {
        EventRewardItems& item = *ground.Add(View<EventRewardItems>());
        item.InitializeEventRewardItem(c.reward, false);
        const bool isChest = Enabled(State("/buttons"), "chest").IsBool();
        EXPECT_EQ(isChest, c.shown == nullptr) << (c.shown ? c.shown : "chest");
        if (c.shown) EXPECT_TRUE(Shows(c.shown)) << c.shown;
        item.Remove();
        Do("wait 0.05");
    }
    ground.Remove();
}

// A milestone's claim panel shows its goods as their pictures and amounts; a sticker is its picture alone, and the
// claim makes no click of its own.
TEST_F(CyclicEventScreens, TheClaimPanelShowsAStickerAsItsPictureAndClaimsSilently) {
    GoHome();
    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    EventRewardPanel& panel = *ground.Add(View<EventRewardPanel>().Fill());
    EventMilestone milestone;
    milestone.number = 4;
    milestone.hintReward = 2;
    milestone.rewardId = ProfileStickersConfig().front().stickerId;
    int claimed = 0;
    panel.ShowFreeRewardUI(milestone, true, {Unowned, [&claimed](const EventMilestone&) { ++claimed; }});
    Do("wait 0.6");
    EXPECT_TRUE(Shows("+2"));
    EXPECT_FALSE(Shows("Sticker"));
    Do("sounds\ntap #claim-milestone\nwait 0.1");
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
    ground.Remove();
}

// The road's own buttons make no click: the info button, a section's claim and a chest that opens its bubble.
TEST_F(CyclicEventScreens, TheRoadsButtonsAndAChestMakeNoClickOfTheirOwn) {
    GoHome();
    Controllers().ItemCollectEventController->EventProgressMade(30, 3);  // milestone 1 reached
    Popups().ShowItemCollectEventProgressPopup(false);
    Do("until popup ItemCollectProgressPopup\nwait 2.5");
    for (const char* tap : {"tap #info\nwait 0.5", "tap #info-close\nwait 0.5", "tap #claim-1\nwait 0.5"})
        EXPECT_EQ(Clicks(tap), 0) << tap;
    Do("until button #claim-milestone\nwait 0.5\ntap #claim-milestone\nwait 1\ntap #close\nuntil no popup");

    Widget& ground = *Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    RewardBubble& bubble = *ground.Add(View<RewardBubble>().Cover());
    EventRewardItems& chest = *ground.Add(View<EventRewardItems>(&bubble));
    chest.InitializeEventRewardItem(ItemRewards(50, 0, {{PowerUpTypes::Hint, 1}}), false);
    Do("wait 0.1");
    EXPECT_EQ(Clicks("tap #chest\nwait 0.4"), 0);
    EXPECT_TRUE(bubble.IsShowing());
    ground.Remove();
}

}  // namespace
}  // namespace tandix
