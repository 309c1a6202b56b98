#pragma once

#include <string_view>

#include "platform/runtime/WallClock.h"

namespace tandix {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading, and whose clock it was taken from.
struct ZonedDateTime {
    DateTime reading;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const ZonedDateTime&) const = default;
};

/// Dates in the key-value store, as ISO 8601 with the mark of their kind: "Z", an offset, or none.
class DateTimePrefs {
public:
    /// Also flushes the store.
    static void SaveDateTime(std::string_view key, const ZonedDateTime& dateTime);
    static ZonedDateTime LoadDateTime(std::string_view key, const ZonedDateTime& defaultValue);
};

}  // namespace tandix
