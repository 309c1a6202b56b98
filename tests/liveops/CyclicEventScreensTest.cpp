#include "CyclicEventTest.h"

#include "core/ControllerManager.h"
#include "economy/rewards/ItemRewards.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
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

}  // namespace
}  // namespace tandix
