#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace tandix {
namespace detail {

size_t NewGlobalIndex();
void* FindGlobal(size_t index);
void StoreGlobal(size_t index, void* object, void (*destroy)(void*));
[[noreturn]] void ReportMissingService(const std::type_info& type);

template <class T>
size_t GlobalIndex() {
    static const size_t index = NewGlobalIndex();
    return index;
}

}  // namespace detail

/// The one `T` of the running engine, or null before anybody asked for it.
template <class T>
T* FindGlobal() {
    return static_cast<T*>(detail::FindGlobal(detail::GlobalIndex<T>()));
}

/// Installs `object` as the engine's `T`.
template <class T>
T& Provide(std::unique_ptr<T> object) {
    T* raw = object.release();
    detail::StoreGlobal(detail::GlobalIndex<T>(), raw, [](void* p) { delete static_cast<T*>(p); });
    return *raw;
}

/// The one `T` of the running engine: made on first use, destroyed after the last node, latest first.
/// This is where "static" state lives, so that a process can run one game after another. Main thread only.
template <class T>
T& Global() {
    if (T* existing = FindGlobal<T>()) return *existing;
    return Provide(std::make_unique<T>());
}

/// The implementation of an SDK interface, installed at start-up with `Provide<Interface>(...)`.
template <class Interface>
Interface& Service() {
    Interface* service = FindGlobal<Interface>();
    if (!service) detail::ReportMissingService(typeid(Interface));
    return *service;
}

/// The class name without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace tandix
