/*
 * Writes a class's log lines when both the global switch and that logger's minimum level allow it.
 * The switch starts off and is shared by all loggers, while level and base belong to each one.
 */
#include "core/log/ZundLogController.h"

#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

struct MasterSwitch {
    bool isOn = false;
};

LogType EntryTypeOf(ZundLogLevels level) {
    switch (level) {
        case ZundLogLevels::Warning: return LogType::Warning;
        case ZundLogLevels::Error: return LogType::Error;
        case ZundLogLevels::Exception: return LogType::Exception;
        default: return LogType::Info;
    }
}

}  // namespace

ZundLogController::ZundLogController(ZundLogLevels logLevel, std::string logBase)
    : _currentLogLevel(logLevel), _currentLogBase(std::move(logBase)) {}

bool ZundLogController::IsLoggingEnabled() {
    return Global<MasterSwitch>().isOn;
}

void ZundLogController::SetLoggingEnabled(bool enabled) {
    Global<MasterSwitch>().isOn = enabled;
}

void ZundLogController::Log(ZundLogLevels logLevel, std::string_view log, std::string_view logBase) const {
    if (CheckLogRequirements(logLevel)) tandix::Log::Write(EntryTypeOf(logLevel), BuildLog(log, logBase));
}

bool ZundLogController::CheckLogRequirements(ZundLogLevels logLevel) const {
    // The levels compare by number: a logger at Warning (20) refuses Log (10) and passes Error
    // (30).
    return IsLoggingEnabled() && logLevel >= _currentLogLevel;
}

std::string ZundLogController::BuildLog(std::string_view log, std::string_view logBase) {
    // Base "Shop" and text "ready" give "[Shop] -> ready"; without a base the text stays bare.
    return logBase.empty() ? std::string(log) : fmt::format("[{}] -> {}", logBase, log);
}

}  // namespace tandix
