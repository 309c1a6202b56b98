/*
 * Draws a clock face whose hand jumps a quarter turn at a time and rests between jumps. A looping
 * animator state turns its progress into the hand's angle, and each draw reads the last angle set.
 */
#include "ui/widgets/ClockUI.h"

#include <cmath>

#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float TicksPerTurn = 4;
constexpr float LeadSeconds = 0.2f;

}  // namespace

void ClockUI::BuildLayout() {
    SetSize(Vec2(64));
    const auto pose = [this](float progress) {
        const float ticks = progress * TicksPerTurn;
        // The swing fills the first quarter of a tick: progress 0.3 is 1.2 ticks, so 0.2 * 4 puts
        // it 0.8 of the way. From 0.25 on the clamp holds the hand still.
        const float swing = Evaluate(Ease::OutBack, Clamp01((ticks - std::floor(ticks)) * 4));
        _handDegrees = (std::floor(ticks) + swing) * 360 / TicksPerTurn;
    };
    GetNode().Add<Animator>().Unscaled().AddState("Play", {.duration = TicksPerTurn, .pose = pose, .loops = true});
}

void ClockUI::OnStart() {
    const auto play = [this] { GetNode().Find<Animator>()->Play("Play"); };
    const float wait = static_cast<float>(std::fmod(Time::RealNow(), 1.0)) - LeadSeconds;
    if (wait > 0) {
        AfterReal(wait, play);
    } else {
        play();
    }
}

void ClockUI::Draw(Painter& painter) {
    const float radius = std::min(Bounds().Size().x, Bounds().Size().y) / 2;
    const float angle = glm::radians(_handDegrees);
    painter.FillDisc(Vec2(0), radius, Theme::Orange.ink);
    painter.FillDisc(Vec2(0), radius * 0.9f, Theme::Yellow.base);
    painter.FillDisc(Vec2(0), radius * 0.68f, Theme::White);
    // Sine for x and cosine for y make 0 degrees point to twelve and 90 to three.
    painter.DrawLine(Vec2(0), Vec2(std::sin(angle), std::cos(angle)) * radius * 0.48f, radius * 0.16f, Theme::Bad);
    painter.FillDisc(Vec2(0), radius * 0.15f, Theme::Ink);
}

}  // namespace tandix
