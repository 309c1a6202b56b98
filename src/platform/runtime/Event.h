#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/runtime/Callback.h"

namespace tandix {

/// Names one handler of an event, for removing it again.
enum class Subscription : unsigned { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Remove(Subscription subscription);
    void RemoveAll(const Object* owner);
    void Clear() { _handlers.reset(); }
    bool HasHandlers() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Owner owner;
        MethodKey method;
        Subscription subscription;
        std::shared_ptr<const void> callback;
    };
    using Handlers = std::vector<Handler>;

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    Subscription Append(const Owner& owner, const MethodKey& method, std::shared_ptr<const void> callback);
    void RemoveLast(const std::function<bool(const Handler&)>& matches);
    void RemoveMethod(const Owner& owner, const MethodKey& method);

    /// Replaced, never changed, so a raise keeps the list it started with.
    std::shared_ptr<const Handlers> _handlers;

private:
    Handlers LiveHandlers() const;

    unsigned _lastSubscription = 0;
};

/// An ordered list of handlers. Each ends with its owner, so nobody has to unsubscribe before being destroyed.
/// A handler added twice is called twice; handlers added or removed during a raise count from the next one.
template <class... Args>
class Event : public EventBase {
public:
    /// `function` is a method of `owner` or a lambda, and takes all the arguments or none.
    template <class T, class F>
    Subscription Add(T* owner, F function) {
        const MethodKey key = KeyOf(function);
        return Append(owner, key, std::make_shared<Callback<Args...>>(owner, std::move(function)));
    }

    Subscription Add(Callback<Args...> callback) {
        if (!callback) return Subscription::None;
        const Owner owner = callback.GetOwner();
        return Append(owner, {}, std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    using EventBase::Remove;

    /// Removes the last occurrence, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        const auto handlers = _handlers;
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            (*static_cast<const Callback<Args...>*>(handler.callback.get()))(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }
};

}  // namespace tandix
