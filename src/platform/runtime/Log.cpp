/*
 * Prints a line to standard error if its type or the verbose setting calls for it, then raises it
 * to listeners.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

#include "platform/runtime/Engine.h"

namespace tandix {

Event<LogType, const std::string&>& Log::OnLine() {
    return Engine::Current().OnLogLine;
}

void Log::Write(LogType type, const std::string& message) {
    static constexpr const char* Prefixes[] = {"info", "warning", "error", "exception"};
    // Gates both uses of the engine below, so infos and warnings from other threads go nowhere.
    const bool inEngine = Engine::IsMainThread();
    if (type >= LogType::Error || (inEngine && Engine::Current().Config().verbose)) {
        std::fprintf(stderr, "%s: %s\n", Prefixes[static_cast<int>(type)], message.c_str());
    }
    if (inEngine) OnLine().Raise(type, message);
}

}  // namespace tandix
