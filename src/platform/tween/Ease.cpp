/*
 * Computes eased progress from formulas, and smooth values from keyed curves. Only the "in" shape
 * of each family has a formula; the other two are mirrored from it, which relies on the order of
 * the enum. A curve finds the segment around the time and blends its two keys using a slope worked
 * out at each.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/runtime/Math.h"

namespace tandix {
namespace {

float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    // 2.75 squared is 7.5625, so the first arc reaches 1 at 1/2.75, and each later arc starts from
    // 1 and dips to its floor.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The formulas can miss the ends: InExpo gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so its variant is 1 and 5 - 1 gives InQuad. InOutQuad at 0.25 is in(0.5) / 2 =
    // 0.125.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float x) { return EaseIn(static_cast<Ease>(static_cast<int>(ease) - variant), x, overshoot); };
    if (variant == 0) return in(t);
    if (variant == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key &a = _keys[i - 1], &b = _keys[i];
        // With keys in order, this also passes over segments of no length, so the span below is
        // above 0.
        if (time >= b.time) continue;
        const float span = b.time - a.time;
        const float t = (time - a.time) / span;
        const float bend = span * t * (1 - t) * (SlopeAt(i - 1) * (1 - t) - SlopeAt(i) * t);
        return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend;
    }
    return _keys.back().value;
}

// The harmonic mean of the neighbouring slopes, which is what keeps the line from overshooting.
float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [this](size_t i) {
        const float span = _keys[i + 1].time - _keys[i].time;
        return span > 0 ? (_keys[i + 1].value - _keys[i].value) / span : 0;
    };
    const float before = slopeAfter(index > 0 ? index - 1 : 0);
    const float after = slopeAfter(index + 1 < _keys.size() ? index : index - 1);
    // Slopes 1 and 3 give 1.5. Opposite signs or a flat side give 0, so a peak is level at its
    // key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace tandix
