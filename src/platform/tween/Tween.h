#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"
#include "platform/tween/Ease.h"

namespace tandix {

struct TweenState;

/// Refers to an animation, which plays from the moment it is made (by `Object::Animate`, a node's `Tween...` methods
/// or `Tween::To`) until it completes, is killed or loses its owner. Every method is safe on an empty or ended tween.
///
///     node.TweenScale(1.2f, 0.3f).Ease(Ease::OutBack).Unscaled().OnComplete(this, &Chest::Open);
class Tween {
public:
    using Applier = std::function<void(float progress)>;
    static constexpr int Forever = -1;

    Tween() = default;
    /// `begin` runs when the delay is over and returns the function that shows each progress.
    Tween(Owner owner, float duration, std::function<Applier()> begin);

    /// From what `get` answers when the tween begins, to `to`.
    template <class T, class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, T to, float duration) {
        return Tween(std::move(owner), duration, [=]() -> Applier {
            return [=, from = static_cast<T>(get())](float t) mutable { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    /// OutQuad unless set.
    Tween Ease(tandix::Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, each from the start.
    Tween Loops(int count) const;
    /// Plays `count` times in all, every second one backwards.
    Tween Yoyo(int count = 2) const;
    /// Runs on real time, also while the time scale is 0.
    Tween Unscaled(bool unscaled = true) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;
    template <class T, class F>
    Tween OnStart(T* owner, F function) const {
        return OnStart({owner, std::move(function)});
    }
    template <class T, class F>
    Tween OnUpdate(T* owner, F function) const {
        return OnUpdate({owner, std::move(function)});
    }
    template <class T, class F>
    Tween OnLoop(T* owner, F function) const {
        return OnLoop({owner, std::move(function)});
    }
    template <class T, class F>
    Tween OnComplete(T* owner, F function) const {
        return OnComplete({owner, std::move(function)});
    }

    /// Not yet completed or killed; it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Back to the start of an active tween, playing.
    void Restart() const;
    /// With `complete` it first jumps to its end and runs its callbacks, unless it loops for ever.
    void Kill(bool complete = false) const;

    /// Until it has ended, for whatever reason.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

/// Tweens and calls on one time line, made by `Object::NewSequence`. The sequence takes over the tweens given to it:
/// they follow its clock and end with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Along with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The function may use the sequence's owner.
    Sequence AppendCallback(std::function<void()> function) const;
    Sequence InsertCallback(float time, std::function<void()> function) const;
    float Duration() const;

private:
    Tween Call(std::function<void()> function) const;
};

template <class T, class Apply>
Tween Object::Animate(T from, T to, float duration, Apply apply) {
    return Tween::To(this, [from] { return from; }, std::move(apply), to, duration);
}

}  // namespace tandix
