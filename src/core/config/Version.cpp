/*
 * Turns dotted version text into numbers that compare component by component.
 */
#include "core/config/Version.h"

#include "platform/runtime/Text.h"

namespace tandix {

std::optional<Version> Version::Parse(std::string_view versionText) {
    Version version;
    const std::vector<std::string> pieces = text::Split(versionText, '.');
    // "7" is refused, while "1.2" becomes 1, 2, -1, -1.
    if (pieces.size() < 2 || pieces.size() > version._components.size()) return std::nullopt;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::optional<int> number = text::ParseInt(pieces[index]);
        // Negatives are refused because -1 marks a missing component.
        if (!number || *number < 0) return std::nullopt;
        version._components[index] = *number;
    }
    return version;
}

}  // namespace tandix
