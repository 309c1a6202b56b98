#include "local/sdk/AnalyticsJournal.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

/// The whole lines among the last `bytes` bytes.
std::string_view NewestLines(std::string_view lines, std::size_t bytes) {
    if (lines.size() <= bytes) return lines;
    return lines.substr(lines.find('\n', lines.size() - bytes - 1) + 1);
}

}  // namespace

AnalyticsJournal::AnalyticsJournal() : _path(Files::DataPath(FileName)) {
    Application::Frame().OnEnd.Add(this, &AnalyticsJournal::Flush);
    Application::OnSuspend().Add(this, &AnalyticsJournal::Flush);
}

AnalyticsJournal::~AnalyticsJournal() {
    Flush();
}

void AnalyticsJournal::Record(const std::string& sink, const std::string& name, const json::Value& data) {
    json::Value entry =
        json::Value::Object({{"sink", sink}, {"name", name}, {"data", data.IsNull() ? json::Value::Object() : data}});
    OnRecorded.Raise(entry);
    _unwritten += json::Write(entry.Set("time", WallClock::Now())) + '\n';
}

// Lines that cannot be written are given up: analytics never get in the way of play.
void AnalyticsJournal::Flush() {
    if (_unwritten.empty()) return;
    const std::string lines = std::exchange(_unwritten, {});
    if (Files::Size(_path) + std::ssize(lines) <= MaxBytes) {
        Files::Append(_path, lines);
    } else {
        Files::Replace(_path, NewestLines(Files::Read(_path).value_or("") + lines, MaxBytes / 2));
    }
}

}  // namespace tandix
