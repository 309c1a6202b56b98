/*
 * Converts a Value to each type that ReadInto treats as a scalar; a false return leaves the target
 * as it was.
 */
#include "platform/json/Json.h"

#include <cmath>

namespace tandix::json::detail {
namespace {

template <class T>
bool Assign(std::optional<T> value, T& target) {
    if (value) target = std::move(*value);
    return value.has_value();
}

}  // namespace

bool ReadScalar(const Value& value, bool& target) {
    return Assign(value.ToBool(), target);
}

bool ReadScalar(const Value& value, float& target) {
    // NAN marks failure here, as AsFloat answers its fallback both for what is no number and for
    // numbers beyond float's range, such as 1e300.
    const float number = value.AsFloat(NAN);
    if (std::isnan(number)) return false;
    target = number;
    return true;
}

bool ReadScalar(const Value& value, double& target) {
    return Assign(value.ToDouble(), target);
}

bool ReadScalar(const Value& value, std::string& target) {
    return Assign(value.ToText(), target);
}

bool ReadScalar(const Value& value, Value& target) {
    target = value;
    return true;
}

}  // namespace tandix::json::detail
