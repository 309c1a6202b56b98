/*
 * Checks that an observer suits the kind of its observable, and turns a mismatch into a warning
 * instead of a failure.
 */
#include "core/events/Observable.h"

#include "core/log/LogSystem.h"

namespace tandix {

bool Observable<>::Validate(ObserverType type) const {
    // Indexed by the enumerator's number, so the order must follow ObserverType.
    static constexpr const char* Names[] = {"Default", "Callback", "Parameter", "CallbackAndParameter"};
    if (type == _observerType) return true;
    LogSystem::Log(LogType::Warning,
                   fmt::format("<color=red>ERROR: </color> Registering/Un-Registering Invalid Observer of type '{}', "
                               "type must be '{}'",
                               Names[static_cast<int>(type)], Names[static_cast<int>(_observerType)]));
    return false;
}

}  // namespace tandix
