/*
 * One frame after the start, runs a single short sequence of throwaway animations on new child
 * nodes and on values that are discarded, then logs that it is done.
 */
#include "core/startup/StarterOptimization.h"

#include "platform/runtime/Log.h"

namespace tandix {

void StarterOptimization::OnStart() {
    AfterFrames(1, [this] { WarmUp(); });
}

void StarterOptimization::WarmUp() {
    constexpr float Duration = 0.25f;
    constexpr int ScaleSamples = 4;
    constexpr int ColorSamples = 2;
    const auto discard = [](auto) {};

    // Every part is inserted at time 0, so they run side by side and the sequence lasts as long as
    // its longest part, 0.25 seconds.
    const Sequence sequence = NewSequence();
    sequence.Insert(0, GetNode().AddChild().TweenLocalMoveX(1, Duration));
    for (int i = 0; i < ScaleSamples; ++i)
        sequence.Insert(0, GetNode().AddChild().TweenScale(1, Duration).Ease(Ease::OutQuad));
    for (int i = 0; i < ColorSamples; ++i)
        sequence.Insert(0, Animate(Color::White(), Color::Black(), Duration, discard));
    sequence.Insert(0, Animate(0.0f, 1.0f, 0.2f, discard));
    sequence.OnComplete([] { Log::Warning("Optimization Completed!"); });
}

}  // namespace tandix
