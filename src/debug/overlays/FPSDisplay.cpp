#include "debug/overlays/FPSDisplay.h"

#include <cmath>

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

int FPSDisplay::Average(float frameCount, float seconds, int targetFrameRate) {
    if (frameCount < 1 || seconds <= 0) return 0;
    const int average = static_cast<int>(std::nearbyint((frameCount - 1) / seconds));
    return targetFrameRate > 0 ? std::min(average, targetFrameRate) : average;
}

int FPSDisplay::AverageFPS() const {
    return Average(frames, addUpFrame, Application::TargetFrameRate());
}

void FPSDisplay::DrawContent() {
    Gui::SetFontScale(24.0f / 15);
    const float buttonWidth = Gui::TextWidth("reset") + 8;
    Gui::Text(std::to_string(AverageFPS()));
    Gui::SameLine(winRect.width - buttonWidth - 6);
    if (Gui::Button("reset", {buttonWidth, 0})) ResetTimer();
}

}  // namespace tandix
