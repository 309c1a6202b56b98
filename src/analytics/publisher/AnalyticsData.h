#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// The named values that go with an event, in the order they were set: `{{"level", 3}, {"source", name}}`.
/// `{}` is "no data", which is not sent as an empty map.
class AnalyticsData : public json::Value {
public:
    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<json::Member> entries) : Value(Object(entries)) {}
    AnalyticsData(json::Value object) : Value(std::move(object)) {}
};

}  // namespace tandix
