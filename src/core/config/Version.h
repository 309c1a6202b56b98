#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace tandix {

/// major.minor[.build[.revision]]. A missing component is lower than any present one: 1.2 is below 1.2.0.
class Version {
public:
    static std::optional<Version> Parse(std::string_view versionText);

    auto operator<=>(const Version&) const = default;

private:
    std::array<int, 4> _components{-1, -1, -1, -1};
};

}  // namespace tandix
