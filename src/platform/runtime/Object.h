#pragma once

#include <functional>
#include <memory>

namespace tandix {

class Sequence;
class Task;
class TaskHandle;
class Tween;

/// What outlives an object, for those who still point at it.
struct Life {
    bool alive = true;
    unsigned taskGeneration = 0;  // tasks started in an earlier generation count as stopped
};

/// Anything that handles can refer to and that can own subscriptions, completions, tasks and tweens.
/// All of those end with it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs the task at once, up to its first wait.
    TaskHandle Run(Task task);
    void StopAllTasks();

    /// Calls `action` after that much game time, at the earliest in the next frame.
    TaskHandle After(float seconds, std::function<void()> action);
    TaskHandle AfterReal(float seconds, std::function<void()> action);
    TaskHandle AfterFrames(int frames, std::function<void()> action);

    /// Hands `apply` the values from `from` to `to`: numbers, vectors, colours or rotations. Defined in Tween.h.
    template <class T, class Apply>
    Tween Animate(T from, T to, float duration, Apply apply);
    Sequence NewSequence();
    virtual void KillTweens(bool complete = false);

    const std::shared_ptr<Life>& GetLife() const { return _life; }

protected:
    /// Empties every handle to this object ahead of its destructor.
    void EndLife() { _life->alive = false; }

private:
    std::shared_ptr<Life> _life;
};

/// The object that a piece of pending work belongs to.
class Owner {
public:
    /// Nobody: the work goes on for as long as the engine does.
    Owner() = default;
    Owner(const Object* object) : _life(object->GetLife()) {}

    bool IsAlive() const { return !_life || _life->alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<Life> _life;
};

/// A pointer that turns null when its object is destroyed. `T` may be incomplete wherever it is only held.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->GetLife() : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<Life> _life;
};

}  // namespace tandix
