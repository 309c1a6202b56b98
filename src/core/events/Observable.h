#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "platform/runtime/Object.h"

namespace tandix {

enum class ObserverType {
    Default,               ///< is told, with no value
    Callback,              ///< is asked for a value
    Parameter,             ///< is given a value
    CallbackAndParameter,  ///< is given a value and asked for another
};

namespace detail {

/// Methods of objects, each at most once, in the order of adding. Those of destroyed objects are passed over.
template <class Result, class... Args>
class ObserverSet {
public:
    template <class T, class Method>
    void Add(T* object, Method method) {
        std::erase_if(_observers, [](const Observer& observer) { return !observer.owner.IsAlive(); });
        if (std::ranges::any_of(_observers, Is(object, method))) return;
        _observers.push_back({object, method, std::bind_front(method, object)});
    }

    template <class Method>
    void Remove(const Object* object, Method method) {
        std::erase_if(_observers, Is(object, method));
    }

    void Clear() { _observers.clear(); }

    void CallAll(Args... args) const {
        const std::vector<Observer> snapshot = _observers;
        for (const Observer& observer : snapshot) {
            if (observer.owner.IsAlive()) observer.call(args...);
        }
    }

    Result AskFirst(Args... args) const {
        for (const Observer& observer : _observers) {
            if (observer.owner.IsAlive()) return Observer(observer).call(args...);  // it may remove itself
        }
        return {};
    }

private:
    struct Observer {
        Owner owner;
        std::any method;
        std::function<Result(Args...)> call;
    };

    template <class Method>
    static auto Is(Owner owner, Method method) {
        return [=](const Observer& observer) {
            const Method* held = std::any_cast<Method>(&observer.method);
            return observer.owner == owner && held && *held == method;
        };
    }

    std::vector<Observer> _observers;
};

}  // namespace detail

/// One observer, a method of an object, for adding to an observable or removing from it.
template <class T, class Method>
struct ObserverOf {
    T* object;
    Method method;
};

template <class T, class Method>
ObserverOf<T, Method> Observer(T* object, Method method) {
    return {object, method};
}

/// A set of observers, each a method of an object. They come and go only through `+` and `-`, which answer the
/// observable itself: `hub.OnLevelStart + Observer(this, &Race::OnLevelStart);`
template <class... Types>
class Observable;

/// Announces.
template <>
class Observable<> {
public:
    explicit Observable(ObserverType type = ObserverType::Default) : _observerType(type) {}
    virtual ~Observable() = default;

    template <class T, class Method>
    friend Observable& operator+(Observable& events, ObserverOf<T, Method> action) {
        events.Add(action.object, action.method);
        return events;
    }
    template <class T, class Method>
    friend Observable& operator-(Observable& events, ObserverOf<T, Method> action) {
        events.Remove(action.object, action.method);
        return events;
    }

    void Fire() const { _actions.CallAll(); }
    virtual void ClearAllListeners() { _actions.Clear(); }

protected:
    /// False, with a warning, when this observable is of another kind.
    bool Validate(ObserverType type) const;

    template <class T, class Method>
    void Add(T* object, Method method) {
        _actions.Add(object, method);
    }
    template <class T, class Method>
    void Remove(T* object, Method method) {
        _actions.Remove(object, method);
    }

private:
    detail::ObserverSet<void> _actions;
    ObserverType _observerType;
};

/// Passes a value to all observers, or asks the first one for a value, as its kind says.
template <class Value>
class Observable<Value> : public Observable<> {
public:
    explicit Observable(ObserverType type) : Observable<>(type) {}

    template <class T, class Method>
    friend Observable& operator+(Observable& events, ObserverOf<T, Method> action) {
        events.Add(action.object, action.method);
        return events;
    }
    template <class T, class Method>
    friend Observable& operator-(Observable& events, ObserverOf<T, Method> action) {
        events.Remove(action.object, action.method);
        return events;
    }

    void Fire(const Value& param) const { _actions.CallAll(param); }
    /// The default value when nobody answers.
    Value Fire() const { return _functions.AskFirst(); }

    void ClearAllListeners() override {
        _functions.Clear();
        _actions.Clear();
    }

private:
    /// Callbacks without argument join the announcing set underneath, whatever the kind.
    template <class T, class Method>
    static constexpr bool Announced() {
        if constexpr (std::is_invocable_v<Method, T*>) {
            return std::is_void_v<std::invoke_result_t<Method, T*>>;
        } else {
            return false;
        }
    }

    template <class T, class Method>
    void Add(T* object, Method method) {
        if constexpr (Announced<T, Method>()) {
            Observable<>::Add(object, method);
        } else if (auto* observers = SetFor<T, Method>()) {
            observers->Add(object, method);
        }
    }
    template <class T, class Method>
    void Remove(T* object, Method method) {
        if constexpr (Announced<T, Method>()) {
            Observable<>::Remove(object, method);
        } else if (auto* observers = SetFor<T, Method>()) {
            observers->Remove(object, method);
        }
    }

    template <class T, class Method>
    auto* SetFor() {
        if constexpr (std::is_invocable_v<Method, T*>) {
            return Validate(ObserverType::Callback) ? &_functions : nullptr;
        } else {
            return Validate(ObserverType::Parameter) ? &_actions : nullptr;
        }
    }

    detail::ObserverSet<Value> _functions;
    detail::ObserverSet<void, const Value&> _actions;
};

/// Puts a question to the first observer.
template <class ParameterType, class ReturnType>
class Observable<ParameterType, ReturnType> : public Observable<> {
public:
    explicit Observable(ObserverType type = ObserverType::CallbackAndParameter) : Observable<>(type) {}

    template <class T, class Method>
    friend Observable& operator+(Observable& events, ObserverOf<T, Method> action) {
        events.Add(action.object, action.method);
        return events;
    }
    template <class T, class Method>
    friend Observable& operator-(Observable& events, ObserverOf<T, Method> action) {
        events.Remove(action.object, action.method);
        return events;
    }

    /// The default value when nobody answers.
    ReturnType Fire(const ParameterType& param) const { return _actions.AskFirst(param); }
    void ClearAllListeners() override { _actions.Clear(); }

private:
    template <class T, class Method>
    void Add(T* object, Method method) {
        _actions.Add(object, method);
    }
    template <class T, class Method>
    void Remove(T* object, Method method) {
        _actions.Remove(object, method);
    }
    detail::ObserverSet<ReturnType, const ParameterType&> _actions;
};

}  // namespace tandix
