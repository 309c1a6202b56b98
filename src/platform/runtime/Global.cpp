/*
 * Connects the typed templates of the header to the engine's untyped store, and makes readable
 * type names.
 */
#include "platform/runtime/Global.h"

#include <cxxabi.h>
#include <atomic>
#include <cstdlib>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeName.h"

namespace tandix {

size_t detail::NewGlobalIndex() {
    // Indices belong to the process and are shared by successive engines. Atomic, because two
    // types may get theirs on different threads.
    static std::atomic<size_t> next = 0;
    return next++;
}

void* detail::FindGlobal(size_t index) {
    // Null without an engine, whereas `StoreGlobal` throws.
    return Engine::Exists() ? Engine::Current().FindGlobal(index) : nullptr;
}

void detail::StoreGlobal(size_t index, void* object, void (*destroy)(void*)) {
    Engine::Current().StoreGlobal(index, object, destroy);
}

void detail::ReportMissingService(const std::type_info& type) {
    throw FatalError("No " + TypeName(type) + " has been provided");
}

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; on failure the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return text ? text.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Looks for the scope before any template arguments: `tandix::Event<tandix::LogType>` becomes
    // `Event<tandix::LogType>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tandix
