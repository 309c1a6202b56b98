/*
 * Drives widgets with simulated touches, wheel, keys and text, then reads the tap counter, scroll
 * positions or values handed to callbacks. The fixture's points are canvas units from the middle
 * of the screen with y pointing up, so a widget shown without an offset lies under {0, 0}. Touch
 * helpers step frames as they go, so a check may follow them directly, while coasting and
 * springing back need StepSeconds first.
 */
#include "WidgetTest.h"
#include "platform/device/Device.h"

namespace tandix {
namespace {

class WidgetInputTest : public WidgetTest {
protected:
    // Forty full-width rows overflow the 1000-unit height, so the list can scroll. Every row
    // counts taps, which lets a test notice a drag that wrongly ends as one.
    ViewUi<ScrollWidget> ListOfButtons() {
        UiList buttons;
        for (int i = 0; i < 40; ++i) buttons.push_back(Button("Row").FillWidth().OnTap(CountTaps()));
        return Scroll(buttons).Height(1000);
    }
};

TEST_F(WidgetInputTest, OnlyAReachableButtonIsTapped) {
    Handle<ButtonWidget> button;
    Widget* group = Show(Stack({Button("Go").Bind(button).OnTap(CountTaps())}));
    // Applies one change, taps the button and undoes the change, since the following cases reuse
    // the same widgets.
    const auto tapsWith = [&](auto change) {
        taps = 0;
        change(true);
        Tap({0, 0});
        change(false);
        return taps;
    };
    Canvas* above = Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    Widget* dimmer = above->Add(Dimmer().Hidden());
    // The unchanged case must give 1, or the zeros below would prove nothing.
    EXPECT_EQ(tapsWith([](bool) {}), 1);
    EXPECT_EQ(tapsWith([&](bool on) { group->SetInteractable(!on); }), 0);
    EXPECT_EQ(tapsWith([&](bool on) { group->SetBlocksInput(!on); }), 0);
    EXPECT_EQ(tapsWith([&](bool on) { group->SetScale(on ? 0 : 1); }), 0);
    EXPECT_EQ(tapsWith([&](bool on) { button->SetLoading(on); }), 0);
    EXPECT_EQ(tapsWith([&](bool on) { dimmer->SetVisible(on); }), 0);
    // The dimmer is hidden again by now, so it is the button that counts as the widget under this
    // point.
    EXPECT_TRUE(Canvas::IsOverWidget(Canvas::ToScreen({0, 0})));
    EXPECT_FALSE(Canvas::IsOverWidget(Canvas::ToScreen({0, 500})));

    dimmer->SetVisible(true);
    EXPECT_TRUE(Inspector().Buttons().at(0).covered);
}

TEST_F(WidgetInputTest, APressEndsWithoutATapWhenTheTouchOrTheButtonGoes) {
    std::vector<bool> presses;
    Widget* button = Show(Button("Go").OnTap(CountTaps()).OnPress(canvas, [&](bool down) { presses.push_back(down); }));
    Swipe({0, 0}, {0, 0}, TouchPhase::Canceled);
    EXPECT_EQ(presses, (std::vector{true, false}));

    // Here the button goes while the finger is still down, and the late Ended must find nothing to
    // tap.
    Finger(TouchPhase::Began, {0, 0});
    button->Remove();
    StepFrames();
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(taps, 0);
}

TEST_F(WidgetInputTest, AListCoastsSpringsBackAndSwallowsTheTap) {
    ScrollWidget* list = Show(ListOfButtons());
    Swipe({0, -200}, {0, 200});
    EXPECT_NEAR(list->ScrollPosition(), 400, 60);
    StepSeconds(4);
    EXPECT_GT(list->ScrollPosition(), 700);

    // Dragging down from the very start pulls the list past its edge to a negative position, from
    // which it springs back to exactly 0.
    list->ScrollTo(0);
    Swipe({0, 200}, {0, -200}, TouchPhase::Canceled);
    EXPECT_LT(list->ScrollPosition(), -20);
    StepSeconds(2);
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(taps, 0);

    Input::PushWheel(-2, Canvas::ToScreen({0, 0}));
    StepSeconds(1);
    EXPECT_EQ(list->ScrollPosition(), 360);
}

TEST_F(WidgetInputTest, AVeryLongListStillMovesByTheUnit) {
    ScrollWidget* list = Show(Scroll().Fill());
    // Floats near 2e9 lie 128 apart, so a position held in one would lose this 33-unit drag.
    list->SetVirtualLength(3e9);
    list->ScrollTo(2e9);
    Swipe({0, 0}, {0, 33}, TouchPhase::Canceled);
    EXPECT_NEAR(list->ScrollPosition(), 2e9 + 33, 0.1);
}

TEST_F(WidgetInputTest, AListInsideAPagerTakesOnlyItsOwnDirection) {
    Handle<ScrollWidget> list;
    PagerWidget* pager = Show(Pager({ListOfButtons().Bind(list), ListOfButtons()}));
    // Mostly vertical, so the list takes it. Canceled leaves no coasting, and the list stays at
    // 300 while the next, mostly sideways swipe turns the page.
    Swipe({0, 0}, {-60, 300}, TouchPhase::Canceled);
    EXPECT_EQ(pager->Page(), 0);
    Swipe({0, 0}, {-300, 60});
    StepSeconds(1);
    EXPECT_EQ(pager->Page(), 1);
    EXPECT_EQ(pager->ScrollPosition(), 1080);
    EXPECT_NEAR(list->ScrollPosition(), 300, 0.1);

    // Index 39 is the last of the first list's 40 rows.
    EXPECT_TRUE(Inspector().Buttons().at(39).scrolledAway);
    Inspector::ScrollIntoView(*list->ChildWidgets().back());
    EXPECT_FALSE(Inspector().Buttons().at(39).covered);
}

TEST_F(WidgetInputTest, TogglesAndSlidersReportTheirValue) {
    bool on = false;
    float value = 0;
    Show(Toggle().OnChanged(canvas, [&](bool now) { on = now; }).Offset(0, 300));
    Show(Slider().OnChanged(canvas, [&](float now) { value = now; }));
    Tap({0, 300});
    Swipe({0, 0}, {500, 0});
    EXPECT_TRUE(on);
    EXPECT_EQ(value, 1);
}

TEST_F(WidgetInputTest, AFieldTakesTextOnlyWhileFocusedAndCountsCharacters) {
    std::string submitted;
    TextFieldWidget* field =
        Show(TextField().MaxLength(4).OnSubmit(canvas, [&](const std::string& s) { submitted = s; }));
    Input::PushText("lost");
    Tap({0, 0});
    Input::PushText("aé🦊");
    Input::PushKey(Key::Backspace);
    StepFrames();
    // Backspace has removed the whole fox, leaving two characters. The paste drops the line break
    // and fits "xy" before the limit of 4 cuts off "z".
    Device::SetClipboard("\nxyz");
    Input::PushKey(Key::Paste);
    Input::PushKey(Key::Enter);
    StepFrames();
    EXPECT_EQ(submitted, "aéxy");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(WidgetInputTest, AHoleLetsOnlyItsTargetBeTapped) {
    Widget* target = Show(Button("This").OnTap(CountTaps()).Offset(0, 400));
    Show(Button("Not this").OnTap(CountTaps()));
    Show(Hole())->Follow(*target);
    Tap({0, 0});
    EXPECT_EQ(taps, 0);
    Tap({0, 400});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace tandix
