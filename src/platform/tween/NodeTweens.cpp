/*
 * Builds the node animations out of a few shared drivers. A channel pairs a getter with a setter,
 * and a path computes the value to set from the start value and the progress. The start value is
 * read when the tween begins, after any delay, and is then kept for all its loops. The node is
 * both the target and the owner of each tween, and tweens stop applying values once their owner is
 * gone.
 */
#include <cmath>

#include "platform/runtime/Node.h"
#include "platform/runtime/Random.h"

namespace tandix {
namespace {

/// One vector of a node's transform.
struct Channel {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

constexpr Channel WorldPosition{[](const Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Channel OwnPosition{[](const Node& n) { return n.LocalPosition(); },
                              [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Channel OwnScale{[](const Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
// Offsets are added to the Euler angles, not composed as rotations.
constexpr Channel OwnAngles{[](const Node& n) { return ToEuler(n.LocalRotation()); },
                            [](Node& n, Vec3 v) { n.SetLocalEuler(v); }};

/// `path` gives the channel's value from its value at the start and the progress.
Tween Drive(Node& node, Channel channel, float duration, std::function<Vec3(Vec3 from, float t)> path) {
    // The outer function runs once, when the tween begins, and captures the start value. The inner
    // one then runs for each step shown.
    return Tween(&node, duration, [&node, channel, path = std::move(path)]() -> Tween::Applier {
        return [&node, channel, path, from = channel.get(node)](float t) { channel.set(node, path(from, t)); };
    });
}

Tween DriveTo(Node& node, Channel channel, Vec3 to, float duration) {
    // At exactly 1 the target itself is returned, so rounding in Lerp can't leave the node
    // slightly off.
    return Drive(node, channel, duration, [to](Vec3 from, float t) { return t == 1 ? to : Lerp(from, to, t); });
}

// Each step reads the position afresh and replaces one component, so tweens of X and Y can run on
// one node together.
Tween DriveAxis(Node& node, int axis, float to, float duration) {
    const auto set = [&node, axis](float value) {
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return Tween::To(&node, [&node, axis] { return node.LocalPosition()[axis]; }, set, to, duration);
}

Tween Jump(Node& node, Channel channel, Vec3 to, float height, int jumps, float duration) {
    const auto path = [=](Vec3 from, float t) {
        // Each jump runs arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2
        // jumps, t = 0.25 gives arc 0.5 and the full height; t = 1 wraps to 0, which lands exactly
        // on the target.
        const float arc = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return Lerp(from, to, t) + Vec3(0, 4 * height * arc * (1 - arc), 0);
    };
    return Drive(node, channel, duration, path).Ease(Ease::Linear);
}

/// Passes through offsets from the start value, evenly spaced in time and dying down, and ends where it began.
Tween Wobble(Node& node, Channel channel, float duration, int vibrato, const std::function<Vec3(int)>& offsetAt) {
    // Vibrato counts swings per second: 10 over 0.5 seconds gives 5. At least 2 are needed for one
    // offset between the two zero ends.
    const int swings = std::clamp(TruncateToInt(static_cast<float>(vibrato) * duration), 2, 1000);
    std::vector<Vec3> offsets(swings + 1, Vec3(0));
    // With 5 swings the offsets are scaled by 1, 0.8, 0.6 and 0.4. They are computed here, before
    // the tween is returned, so offsetAt may capture the caller's locals by reference, and
    // repeated loops retrace the same offsets.
    for (int i = 1; i < swings; ++i)
        offsets[i] = offsetAt(i) * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));
    const auto path = [offsets, swings](Vec3 from, float t) {
        const float place = Clamp01(t) * static_cast<float>(swings);
        // At t = 1 place equals swings; the limit keeps i + 1 inside the list and ends on the
        // last, zero offset.
        const int i = std::min(static_cast<int>(place), swings - 1);
        return from + Lerp(offsets[i], offsets[i + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(i)));
    };
    // The path eases each swing by itself, so the tween as a whole runs evenly.
    return Drive(node, channel, duration, path).Ease(Ease::Linear);
}

Tween Punch(Node& node, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Odd swings go the way of the punch, even ones back by the elasticity. With 0.5 and 5 swings
    // the offsets are 1, -0.4, 0.6 and -0.2 times the punch.
    return Wobble(node, channel, duration, vibrato, [&](int i) { return i % 2 == 1 ? punch : -punch * elasticity; });
}

Tween Shake(Node& node, Channel channel, Vec3 strength, float duration, int vibrato) {
    return Wobble(node, channel, duration, vibrato, [&](int) { return Random::Cosmetic().OnUnitSphere() * strength; });
}

}  // namespace

Tween Node::TweenMove(Vec3 worldPosition, float duration) {
    return DriveTo(*this, WorldPosition, worldPosition, duration);
}

Tween Node::TweenLocalMove(Vec3 to, float duration) {
    return DriveTo(*this, OwnPosition, to, duration);
}

Tween Node::TweenLocalMoveBy(Vec3 offset, float duration) {
    // Relative to where the node is when the tween begins, not when this is called.
    return Drive(*this, OwnPosition, duration, [offset](Vec3 from, float t) { return from + offset * t; });
}

Tween Node::TweenLocalMoveX(float x, float duration) {
    return DriveAxis(*this, 0, x, duration);
}

Tween Node::TweenLocalMoveY(float y, float duration) {
    return DriveAxis(*this, 1, y, duration);
}

Tween Node::TweenScale(Vec3 scale, float duration) {
    return DriveTo(*this, OwnScale, scale, duration);
}

Tween Node::TweenRotate(Quat worldRotation, float duration) {
    return Tween::To(this, [this] { return Rotation(); }, [this](Quat q) { SetRotation(q); }, worldRotation, duration);
}

Tween Node::TweenLocalRotate(Vec3 degrees, float duration) {
    return Tween::To(
        this, [this] { return _rotation; }, [this](Quat q) { SetLocalRotation(q); }, Euler(degrees), duration);
}

Tween Node::TweenLocalRotateBy(Vec3 degrees, float duration) {
    return Tween(this, duration, [this, degrees]() -> Tween::Applier {
        // Scaling the angles instead of blending towards a final rotation lets 360 degrees make a
        // full turn, although it ends in the orientation it began with.
        return [this, degrees, from = _rotation](float t) { SetLocalRotation(Euler(degrees * t) * from); };
    });
}

Tween Node::TweenJump(Vec3 worldPosition, float height, int jumps, float duration) {
    // The arc is added to the Y of the world position here, and to that of the local position in
    // TweenLocalJump.
    return Jump(*this, WorldPosition, worldPosition, height, jumps, duration);
}

Tween Node::TweenLocalJump(Vec3 to, float height, int jumps, float duration) {
    return Jump(*this, OwnPosition, to, height, jumps, duration);
}

Tween Node::PunchScale(Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(*this, OwnScale, punch, duration, vibrato, elasticity);
}

Tween Node::PunchPosition(Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(*this, OwnPosition, punch, duration, vibrato, elasticity);
}

Tween Node::PunchRotation(Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(*this, OwnAngles, degrees, duration, vibrato, elasticity);
}

Tween Node::ShakePosition(Vec3 strength, float duration, int vibrato) {
    return Shake(*this, OwnPosition, strength, duration, vibrato);
}

Tween Node::ShakeRotation(Vec3 degrees, float duration, int vibrato) {
    return Shake(*this, OwnAngles, degrees, duration, vibrato);
}

Tween Node::ShakeScale(Vec3 strength, float duration, int vibrato) {
    return Shake(*this, OwnScale, strength, duration, vibrato);
}

}  // namespace tandix
