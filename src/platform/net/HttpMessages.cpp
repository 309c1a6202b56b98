/*
 * Finds a header by linear search, ignoring case, and returns a copy of its value.
 */
#include "platform/net/HttpMessages.h"

#include "platform/runtime/Text.h"

namespace tandix {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (text::EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

}  // namespace tandix
