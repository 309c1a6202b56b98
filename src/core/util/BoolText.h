#pragma once

namespace tandix {

/// As logs and analytics spell it, with a capital.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace tandix
