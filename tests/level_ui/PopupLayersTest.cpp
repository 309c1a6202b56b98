/*
 * Checks what lies over what when popups open above a level. The tutorial's hand must go while the
 * pause popup is up and return afterwards, and the gold counter of six popups must not overlap the
 * combo bar on three screen sizes.
 */
#include "gameplay/tutorial/TutorialController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/hud/ComboBarUI.h"
#include "platform/runtime/Scenes.h"
#include "support/LevelTest.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using PopupLayersTest = LevelTest;

TEST_F(PopupLayersTest, TheTutorialStaysUnderThePopupsOfTheLevel) {
    const TutorialController& tutorial = *Enter(1).TutorialController;
    EXPECT_TRUE(tutorial.IsHandOnScreen());
    Do("tap #pause\nuntil popup PauseGamePopup\nwait 0.5");
    EXPECT_FALSE(tutorial.IsHandOnScreen());
    Do("tap #continue\nwait 1");
    EXPECT_TRUE(tutorial.IsHandOnScreen());
}

struct Screen {
    int width, height;
};

class GoldChip : public GameTest, public testing::WithParamInterface<Screen> {};

TEST_P(GoldChip, LeavesTheComboBarClear) {
    // The size is set before the first script, so that the screens are laid out for it from the
    // start.
    options.engine.width = GetParam().width;
    options.engine.height = GetParam().height;
    for (const char* screen : {"PauseGamePopup", "AdFreePauseGamePopup", "TimeUpPopup", "TimeUpWarning",
                               "EyeBreakPopup", "TimeoutReportPopup"}) {
        Do(std::string("open ") + screen + "\nwait 1");
        const ComboBarUI* comboBar = Scenes::Root().FindInChildren<ComboBarUI>();
        const Popup* popup = Popups().GetCurrentActivePopup();
        // Stays null if no popup is active, so the assertion below names the screen instead of the
        // test crashing.
        const GoldCounter* counter = popup ? popup->GetNode().FindInChildren<GoldCounter>() : nullptr;
        ASSERT_TRUE(comboBar && counter) << screen;
        const Box combo = const_cast<ComboBarUI*>(comboBar)->CanvasBox();
        const Box chip = const_cast<GoldCounter*>(counter)->CanvasBox();
        // The two boxes must have no area in common. The message compares the chip's largest y
        // with the bar's smallest, as the chip sits above the bar.
        EXPECT_TRUE(chip.Within(combo).IsEmpty())
            << screen << ": the chip reaches " << chip.max.y << ", the combo bar begins at " << combo.min.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoldChip, testing::Values(Screen{540, 960}, Screen{768, 1024}, Screen{1080, 2340}),
                         [](const auto& info) {
                             // Names the cases by size, such as 540x960, so that a failure tells
                             // which screen it happened on.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tandix
