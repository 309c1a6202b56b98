/*
 * Moves tweens along their time lines and runs the callbacks passed on the way. Each frame the
 * player adds the scaled or real delta to a tween's elapsed time and seeks there; a sequence
 * passes the seek on to its members. Callbacks may kill tweens or make new ones, so life is
 * checked again after they run. Ended tweens are dropped once all have moved.
 */
#include "platform/tween/TweenPlayer.h"

#include <algorithm>

namespace tandix {
namespace {

/// Frame times that add up to a duration must complete it, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

}  // namespace

void TweenState::Seek(double time) {
    if (!IsAlive()) return;
    if (time + TimeTolerance < delay) return Rewind();

    time = std::max(time - delay, 0.0);
    const bool isAtEnd = !IsEndless() && time + TimeTolerance >= Length();
    if (isAtEnd) time = Length();
    // The time already shown is not applied again, so callbacks don't repeat.
    if (std::exchange(shownTime, time) == time) return;

    if (!std::exchange(hasBegun, true)) {
        // OnStart comes before begin, so changes it makes are in the start value begin reads.
        onStart();
        if (begin && IsAlive()) apply = begin();
    }
    // With duration 1, time 2.5 is loop 2 at 0.5. At the very end the division would give one loop
    // too many.
    const int loop = isAtEnd ? loops - 1 : duration > 0 ? FloorToInt(time / duration) : 0;
    // A long frame may pass several loops. Each is shown at its end, and members are rewound last
    // to first, so the earliest start value stands.
    for (; shownLoop < loop && IsAlive(); ++shownLoop) {
        ShowLoop(shownLoop, duration);
        onLoop();
        if (!isYoyo) std::for_each(members.rbegin(), members.rend(), [](Member& member) { member.tween->Rewind(); });
    }
    shownLoop = loop;
    ShowLoop(loop, isAtEnd ? duration : static_cast<float>(time - double(loop) * duration));
    if (IsAlive()) onUpdate();

    // Set before the callbacks, so one that restarts the tween can clear it, which also skips
    // OnComplete.
    isComplete = isAtEnd;
    if (isComplete && IsAlive()) onLoop();
    if (isComplete && IsAlive()) onComplete();
}

void TweenState::Rewind() {
    if (shownTime < 0 || !IsAlive()) return;
    if (apply) apply(0);
    std::for_each(members.rbegin(), members.rend(), [](Member& member) { member.tween->Rewind(); });
    shownTime = -1;
    shownLoopTime = 0;
    shownLoop = 0;
    isComplete = false;
}

void TweenState::ShowLoop(int loop, float time) {
    if (!IsAlive()) return;
    const bool isReturning = isYoyo && loop % 2 == 1;
    if (isReturning) time = duration - time;
    // Without a duration there is no share to compute: forwards shows the end, a returning loop
    // the start.
    const float linear = duration > 0 ? time / duration : isReturning ? 0.0f : 1.0f;
    const float progress = curve.IsEmpty() ? Evaluate(ease, linear, overshoot) : curve.Evaluate(linear);
    if (apply) apply(progress);

    // Backwards, the earlier of two tweens of one value must have the last word.
    const float memberTime = progress * duration;
    const bool isBackwards = isYoyo && memberTime < shownLoopTime;
    shownLoopTime = memberTime;
    for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
        // A copy, since a callback run by Seek may insert members and move the list.
        const Member member = members[isBackwards ? members.size() - 1 - i : i];
        member.tween->Seek(memberTime - member.start);
    }
}

void TweenState::Kill(bool complete) {
    // Seek counts from before the delay, so the delay is added to reach the end.
    if (complete && !IsEndless()) Seek(delay + Length());
    isKilled = true;
    for (const Member& member : members) member.tween->Kill(false);
}

void TweenPlayer::Advance(float delta, float realDelta) {
    // The count is taken first, so tweens made by callbacks wait for the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.isMember || tween.isPaused || tween.isComplete) continue;
        tween.elapsed += tween.isUnscaled ? realDelta : delta;
        tween.Seek(tween.elapsed);
    }
    std::erase_if(_tweens, [](const auto& tween) {
        // Completed members stay, since their sequence may rewind them; killing a finished
        // sequence releases them.
        const bool hasEnded = !tween->IsAlive() || (tween->isComplete && !tween->isMember);
        if (hasEnded) tween->Kill(false);
        return hasEnded;
    });
}

void TweenPlayer::KillAllOf(const Owner& owner, bool complete) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->owner == owner) _tweens[i]->Kill(complete);
    }
}

}  // namespace tandix
