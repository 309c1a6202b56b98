#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Value.h"
#include "platform/runtime/Event.h"

namespace tandix {

/// Where all analytics end on this machine: a file in the data folder with one JSON object per line.
class AnalyticsJournal : public Object {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    /// Rather than grow beyond this, the file drops its oldest lines.
    static constexpr std::int64_t MaxBytes = 1024 * 1024;

    AnalyticsJournal();
    ~AnalyticsJournal() override;

    /// Raised with {sink, name, data} for each entry.
    Event<const json::Value&> OnRecorded;

    /// `sink` names the service that would have received it. The line is written at the end of the frame.
    void Record(const std::string& sink, const std::string& name, const json::Value& data = {});

private:
    void Flush();

    std::string _path;
    std::string _unwritten;
};

}  // namespace tandix
