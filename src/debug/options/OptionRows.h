/*
 * Builds DebugOption rows for option pages. ActionRow and Value fill in the record, while Number
 * and Switch go through Value to tie a row to a variable.
 */
#pragma once

#include <functional>

#include "debug/console/DebugOption.h"

namespace tandix::option_rows {

// Shorthands for the rows of a page of debug options.

inline DebugOption ActionRow(const char* category, const char* label, int sort, const char* member,
                             std::function<void()> action) {
    return {.category = category,
            .label = label,
            .sort = sort,
            .member = member,
            .kind = DebugOption::Kind::Action,
            .action = std::move(action)};
}

// Leaving out `set` makes the row read-only. Text rows do not fit here, since they are read
// through getText, which stays empty.
inline DebugOption Value(DebugOption::Kind kind, const char* category, const char* label, int sort, const char* member,
                         std::function<double()> get, std::function<void(double)> set = {}) {
    return {.category = category,
            .label = label,
            .sort = sort,
            .member = member,
            .kind = kind,
            .get = std::move(get),
            .set = std::move(set)};
}

// Both lambdas refer to `field` itself, so it must outlive the row and its copies. Fractions are
// cut off: 7.9 stores 7.
inline DebugOption Number(const char* category, const char* label, int sort, const char* member, int& field) {
    return Value(
        DebugOption::Kind::Int, category, label, sort, member, [&field] { return field; },
        [&field](double value) { field = static_cast<int>(value); });
}

// Any value but zero switches the field on, so Invoke with its default value of 0 switches it off.
// The field must outlive the row here too.
inline DebugOption Switch(const char* category, const char* label, int sort, const char* member, bool& field) {
    return Value(
        DebugOption::Kind::Bool, category, label, sort, member, [&field] { return field ? 1 : 0; },
        [&field](double value) { field = value != 0; });
}

}  // namespace tandix::option_rows
