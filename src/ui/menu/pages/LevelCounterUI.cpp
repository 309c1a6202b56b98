/*
 * Shows the level as a number on a round plate and as a yellow arc around it. SetLevel writes the
 * label that BuildLayout binds, so the layout has to come first, and it stores the fill that Draw
 * turns into the arc.
 */
#include "ui/menu/pages/LevelCounterUI.h"

#include "platform/runtime/Screen.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr int LastLevel = 10'000'000;
constexpr float Diameter = 272;
constexpr float TallScreen = 1.78f;
constexpr float CountFontSize = 104;

}  // namespace

void LevelCounterUI::BuildLayout() {
    SetSize(Vec2(Diameter));
    // A 1080 x 1920 screen (1.777) still gets the larger scale; 1080 x 2400 (2.22) gets the
    // smaller.
    SetScale(Screen::Size().y / Screen::Size().x > TallScreen ? 0.75f : 1.13f);
    const UiList texts = {
        Label("LEVEL", Theme::Small).FontSize(36),
        Label(Theme::Huge)
            .FontSize(CountFontSize)
            .SingleLine()
            .MaxWidth(164)
            .Height(CountFontSize * 1.1f)
            .Bind(_levelCountText),
    };
    Add(Panel(Theme::Purple.Plate(999, 0), texts).Size(Diameter - 76).Padding({0, 8, 0, 0}).Gap(-22));
}

void LevelCounterUI::SetLevel(int level) {
    const int shown = std::min(level, LastLevel);
    const std::string text = shown < 0 ? "B" : std::to_string(shown);
    // Long numbers start smaller, or even the smallest size would wrap them onto two lines.
    constexpr size_t RoomyDigits = 4;
    // Four characters keep the full 104, five get 83.2 and the eight of LastLevel get 52.
    const float fontSize = CountFontSize * std::min(1.0f, static_cast<float>(RoomyDigits) / text.size());
    _levelCountText->SetStyle(_levelCountText->Style().Sized(fontSize));
    _levelCountText->SetText(text);
    // The arc runs from 0.1 to about 0.91 and starts over at each hundred: level 250 gives 0.51. A
    // negative level can bring it below zero, and Draw then leaves the arc out.
    _fill = static_cast<float>(shown % 100) * 0.82f / 100 + 0.1f;
}

void LevelCounterUI::Draw(Painter& painter) {
    constexpr float Radius = Diameter / 2;
    PanelStyle rim = Theme::Cream.Plate(999, 0);
    rim.shadow = 16;
    painter.DrawPanel(Bounds(), rim);
    painter.FillDisc(Vec2(0), Radius - 14, Theme::Ink);
    if (_fill > 0) painter.FillSector(Vec2(0), Radius - 17, 270 - 360 * _fill, 270, Theme::Yellow.base);
}

}  // namespace tandix
