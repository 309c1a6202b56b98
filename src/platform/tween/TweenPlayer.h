#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace tandix {

struct TweenState {
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    float duration = 0;  // of one loop
    float delay = 0;
    int loops = 1;
    bool isYoyo = false;
    bool isUnscaled = false;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    Curve curve;
    std::function<Tween::Applier()> begin;
    Tween::Applier apply;
    Action onStart, onUpdate, onLoop, onComplete;

    std::vector<Member> members;  // of a sequence, by start time
    float lastAppendTime = 0;
    bool isMember = false;

    double elapsed = 0;     // with the delay
    double shownTime = -1;  // without it; negative before the start
    float shownLoopTime = 0;
    int shownLoop = 0;
    bool hasBegun = false, isPaused = false, isComplete = false, isKilled = false;

    bool IsAlive() const { return !isKilled && owner.IsAlive(); }
    bool IsEndless() const { return loops < 0; }
    /// All loops, without the delay. One loop for an endless tween.
    double Length() const { return double(duration) * (IsEndless() ? 1 : loops); }

    /// Shows the tween `time` seconds after it was made, running the callbacks passed on the way.
    void Seek(double time);
    void Kill(bool complete);

private:
    void Rewind();
    void ShowLoop(int loop, float time);
};

/// Moves every tween on, once a frame.
class TweenPlayer {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Advance(float delta, float realDelta);
    void KillAllOf(const Owner& owner, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace tandix
