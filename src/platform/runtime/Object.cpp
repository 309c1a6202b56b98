/*
 * Gives objects a shared Life record and routes their tasks and tweens to the global scheduler and
 * player. Handles and owners read the record's flag, so they can outlast the object.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/Global.h"
#include "platform/runtime/TaskScheduler.h"
#include "platform/tween/TweenPlayer.h"

namespace tandix {
namespace {

// Both parameters are taken by value: they live in the coroutine's frame, where references could
// dangle after the wait.
Task WaitThen(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

}  // namespace

Object::Object() : _life(std::make_shared<Life>()) {}

Object::~Object() {
    EndLife();
}

TaskHandle Object::Run(Task task) {
    return Global<TaskScheduler>().Start(*this, std::move(task));
}

void Object::StopAllTasks() {
    // Earlier tasks now carry an old generation; ones started from here on are unaffected.
    ++_life->taskGeneration;
}

TaskHandle Object::After(float seconds, std::function<void()> action) {
    return Run(WaitThen(Seconds(seconds), std::move(action)));
}

TaskHandle Object::AfterReal(float seconds, std::function<void()> action) {
    return Run(WaitThen(RealSeconds(seconds), std::move(action)));
}

TaskHandle Object::AfterFrames(int frames, std::function<void()> action) {
    return Run(WaitThen(Frames(frames), std::move(action)));
}

Sequence Object::NewSequence() {
    return Sequence(this);
}

void Object::KillTweens(bool complete) {
    Global<TweenPlayer>().KillAllOf(this, complete);
}

}  // namespace tandix
