/*
 * Packs web progress into text for a link, unpacks it again, and strips it from links meant for
 * the log.
 */
#include "analytics/web_to_app/DeeplinkUtil.h"

#include "platform/crypto/Crypto.h"
#include "platform/net/Url.h"
#include "platform/runtime/Text.h"

namespace tandix {

std::string DeeplinkUtil::Encode(const DeeplinkData& data) {
    return crypto::ToBase64(json::Write(data));
}

std::optional<DeeplinkData> DeeplinkUtil::Decode(std::string_view encoded) {
    const std::optional<std::string> decoded = crypto::FromBase64(encoded);
    // Null both for text that is not Base64 and for content that is not readable JSON, so callers
    // have one case to test.
    return decoded ? json::Read<DeeplinkData>(*decoded) : std::nullopt;
}

std::string DeeplinkUtil::Redact(std::string_view link) {
    const std::size_t mark = link.find('?');
    if (mark == std::string_view::npos) return std::string(link);
    std::vector<std::string> pieces = text::Split(link.substr(mark + 1), '&');
    for (std::string& piece : pieces) {
        const std::string name = piece.substr(0, piece.find('='));
        // The name is unescaped for the comparison, so a percent-encoded spelling is caught too.
        // "a?web2App=abc&x=1" becomes "a?web2App&x=1".
        if (text::EqualsIgnoreCase(Url::Unescape(name), queryParam)) piece = name;
    }
    return std::string(link.substr(0, mark + 1)) + text::Join(pieces, "&");
}

}  // namespace tandix
