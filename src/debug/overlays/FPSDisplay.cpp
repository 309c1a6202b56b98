/*
 * Counts updates and the real time since the last reset, and turns them into an average each time
 * the window is drawn. OnUpdate only stores the two figures, DrawContent reads them, and opening
 * the window or pressing its button starts both again from zero.
 */
#include "debug/overlays/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/immediate/ImmediateGui.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"

namespace tandix {

void FPSDisplay::DefineWinRect(float /*width*/, float height) {
    winRect = {0, height - 220, 117, 30};
}

void FPSDisplay::ResetTimer() {
    start = Time::RealNow();
    frames = 0;
}

void FPSDisplay::OnUpdate() {
    addUpFrame = static_cast<float>(Time::RealNow() - start);
    frames += 1;
}

// The first update only opens the span, so n updates enclose n - 1 frames: 121 updates in 2
// seconds give 120 / 2 = 60, or 30 under a target of 30. A target of zero or less sets no cap.
int FPSDisplay::Average(float frameCount, float seconds, int targetFrameRate) {
    if (frameCount < 1 || seconds <= 0) return 0;
    const int average = static_cast<int>(std::nearbyint((frameCount - 1) / seconds));
    return targetFrameRate > 0 ? std::min(average, targetFrameRate) : average;
}

int FPSDisplay::AverageFPS() const {
    return Average(frames, addUpFrame, Application::TargetFrameRate());
}

void FPSDisplay::DrawContent() {
    // The number stands centred in what the button, as high as the window, leaves of it.
    constexpr float FontSize = 24;
    Gui::SetFontScale(FontSize / 15);
    const float buttonWidth = Gui::TextWidth("reset") + 8;
    const std::string average = std::to_string(AverageFPS());
    const float room = winRect.width - buttonWidth;
    Gui::SetCursorPos(
        {std::max((room - Gui::TextWidth(average)) / 2, 0.0f), ContentTop() + (winRect.height - FontSize) / 2});
    Gui::Text(average);
    Gui::SetCursorPos({room, ContentTop()});
    if (Gui::Button("reset", {buttonWidth, winRect.height})) ResetTimer();
}

}  // namespace tandix
