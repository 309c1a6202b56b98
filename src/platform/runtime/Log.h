#pragma once

#include <fmt/core.h>
#include <stdexcept>
#include <string>

#include "platform/runtime/Event.h"

namespace tandix {

enum class LogType { Info, Warning, Error, Exception };

/// The game cannot run on. Every program prints the text as one line and exits with a failure.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The engine's log. Errors always go to standard error, the rest only when the engine is verbose.
namespace Log {

void Write(LogType type, const std::string& message);

/// Raised for every line written on the main thread.
Event<LogType, const std::string&>& OnLine();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace tandix
