#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tandix {

enum class ZundLogLevels : std::uint8_t { Log = 10, Warning = 20, Error = 30, Exception = 40, None = 100 };

/// The developer log of one class: `ZundLogController _logController{ZundLogLevels::Log, "UserController"};`
class ZundLogController {
public:
    ZundLogController() = default;
    ZundLogController(ZundLogLevels logLevel, std::string logBase);

    /// The switch over all developer logs. The shipped game leaves it off.
    static bool IsLoggingEnabled();
    static void SetLoggingEnabled(bool enabled);

    void SetLogBase(std::string logBase) { _currentLogBase = std::move(logBase); }
    void SetLogLevel(ZundLogLevels logLevel) { _currentLogLevel = logLevel; }

    /// At this logger's own minimum level.
    void Log(std::string_view log) const { Log(_currentLogLevel, log); }
    void Log(ZundLogLevels logLevel, std::string_view log) const { Log(logLevel, log, _currentLogBase); }
    void Log(ZundLogLevels logLevel, std::string_view log, std::string_view logBase) const;

    /// Whether a line of that level would be written; worth asking before building a costly one.
    bool CheckLogRequirements(ZundLogLevels logLevel) const;
    static std::string BuildLog(std::string_view log, std::string_view logBase);

private:
    ZundLogLevels _currentLogLevel = ZundLogLevels::Log;
    std::string _currentLogBase;
};

}  // namespace tandix
