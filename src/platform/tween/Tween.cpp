/*
 * Implements the handles through which tweens and sequences are set up and controlled. Copies of a
 * handle share one state, so a setter changes that state and returns another handle to it. The
 * player holds the state too, so an animation runs on after its handles are dropped. A sequence is
 * itself a tween, whose duration grows as members are inserted and whose progress becomes their
 * clock.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/runtime/Global.h"
#include "platform/tween/TweenPlayer.h"

namespace tandix {

Tween::Tween(Owner owner, float duration, std::function<Applier()> begin) : _state(std::make_shared<TweenState>()) {
    _state->owner = std::move(owner);
    // Negative durations become 0, which completes in a single step.
    _state->duration = duration > 0 ? duration : 0;
    _state->begin = std::move(begin);
    Global<TweenPlayer>().Add(_state);
}

Tween Tween::Ease(tandix::Ease ease, float overshoot) const {
    if (!_state) return *this;
    _state->ease = ease;
    _state->overshoot = overshoot;
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    if (_state) _state->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_state) _state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count) const {
    // A negative count means endless, and 0 plays once.
    if (_state) _state->loops = count == 0 ? 1 : count;
    return *this;
}

Tween Tween::Yoyo(int count) const {
    if (_state) _state->isYoyo = true;
    return Loops(count);
}

Tween Tween::Unscaled(bool unscaled) const {
    if (_state) _state->isUnscaled = unscaled;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (_state) _state->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_state) _state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnLoop(Action action) const {
    if (_state) _state->onLoop = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_state) _state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsAlive() && !_state->isComplete;
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->isPaused;
}

void Tween::Pause() const {
    if (_state) _state->isPaused = true;
}

void Tween::Play() const {
    if (_state) _state->isPaused = false;
}

void Tween::Restart() const {
    if (!_state) return;
    _state->elapsed = 0;
    // The delay is at least 0, so -1 falls before the start and rewinds. The tween keeps the start
    // value it has already read, and OnStart doesn't run again.
    _state->Seek(-1);
    Play();
}

void Tween::Kill(bool complete) const {
    // The copy keeps the state while a callback overwrites this very variable.
    if (const auto state = _state) state->Kill(complete);
}

Wait Tween::operator co_await() const {
    // The captured copy keeps the state while waiting. A kill or the loss of the owner also ends
    // the wait.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {
    // Members are placed by progress times duration, so another ease would bend the time line
    // itself.
    Ease(tandix::Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    // After appending 1 second and joining 2, the next one appended starts at 2.
    if (_state) _state->lastAppendTime = Duration();
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(_state ? _state->lastAppendTime : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (!_state || !tween._state) return *this;
    TweenState& member = *tween._state;
    // The player skips members, so the sequence alone moves them; a member's own pause or unscaled
    // flag doesn't affect its clock.
    member.isMember = true;
    auto& members = _state->members;
    // Members with equal starts stay in the order they were added.
    members.insert(std::ranges::upper_bound(members, time, {}, &TweenState::Member::start), {time, tween._state});
    // The length is taken now, so set a member's delay and loops before adding it. Inserted at 1
    // with a 0.5 delay and two 1-second loops, it ends at 3.5.
    _state->duration = std::max(_state->duration, time + member.delay + static_cast<float>(member.Length()));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!_state) return *this;
    _state->lastAppendTime = _state->duration;
    _state->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> function) const {
    return Append(Call(std::move(function)));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> function) const {
    return Insert(time, Call(std::move(function)));
}

float Sequence::Duration() const {
    return _state ? _state->duration : 0;
}

Tween Sequence::Call(std::function<void()> function) const {
    if (!_state) return {};
    // A tween of no length completes as soon as the sequence reaches it, and can do so again after
    // a rewind.
    return Tween(_state->owner, 0, nullptr).OnComplete({_state->owner, std::move(function)});
}

}  // namespace tandix
