#pragma once

#include <functional>
#include <type_traits>

#include "platform/runtime/Object.h"

namespace tandix {

/// A function with an owner. Calling it does nothing when it is empty or its owner is gone.
///
///     Callback<int> a{this, &Shop::OnGoldChanged};
///     Action b{this, [this] { Refresh(); }};
///
/// The function may take all the arguments or none of them.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_member_pointer_v<F> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
    Callback(Owner owner, F function) : _owner(std::move(owner)) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method) : _owner(object) {
        if constexpr (std::is_invocable_v<Method, T*, Args...>) {
            _function = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        } else {
            _function = [object, method](Args...) { (object->*method)(); };
        }
    }

    /// A lambda that captures nothing cannot dangle, so it needs no owner.
    template <class F>
        requires(std::is_empty_v<F> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
    Callback(F function) : Callback(Owner(), function) {}

    /// False when empty. A callback whose owner is gone still counts as given.
    explicit operator bool() const { return static_cast<bool>(_function); }
    bool IsAlive() const { return _function && _owner.IsAlive(); }
    const Owner& GetOwner() const { return _owner; }

    void operator()(Args... args) const {
        if (!IsAlive()) return;
        const auto function = _function;  // the call may overwrite or destroy this callback
        function(std::forward<Args>(args)...);
    }

private:
    Owner _owner;
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

/// In place of an owner, for a function that captures only values, handles and other callbacks.
inline const Owner Unowned;

}  // namespace tandix
