#pragma once

#include <utility>

namespace tandix::ZundActionExtension {

/// Raises an Event or calls a Callback. Both are null-safe by themselves, so `source(values...)` does the same.
template <class Source, class... Values>
void SafeInvoke(const Source& source, Values&&... values) {
    source(std::forward<Values>(values)...);
}

/// Applies `action` to `source` and hands `source` on.
template <class T, class Function>
T Chain(T source, Function action) {
    action(T(source));
    return source;
}

}  // namespace tandix::ZundActionExtension
