/*
 * Splits absolute URLs and request targets into decoded parts, and escapes and unescapes text for
 * them. Boost.URL does the parsing, and Parse adds checks of its own on the authority, the port
 * and the host, returning nothing when one fails. Queries are split while still escaped and
 * decoded piece by piece.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

template <class Part>
std::string ToString(const Part& part) {
    return {part.begin(), part.end()};
}

/// The parser ends a host after a leading IPv4 address, so "127.0.0.1.example.com" would pass for loopback.
bool HasWholeAuthority(const boost::urls::url_view& parsed, std::string_view text) {
    if (!parsed.has_authority()) return true;
    // A scheme cannot contain a slash, so the first "//" is the one in front of the authority.
    const std::string_view rest = text.substr(text.find("//") + 2);
    return ToString(parsed.encoded_authority()) == rest.substr(0, rest.find_first_of("/?#"));
}

Url::Parameters ParseQuery(std::string_view query) {
    Url::Parameters parameters;
    // Splitting comes before unescaping, so an escaped "&" stays inside its value: "a=x%26y" gives
    // a the value "x&y".
    for (const std::string& pair : text::Split(query, '&')) {
        if (pair.empty()) continue;
        // Only the first "=" separates: "a=b=c" gives a the value "b=c", and a lone "a" gets an
        // empty one.
        const std::size_t equals = pair.find('=');
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        parameters.emplace_back(Url::Unescape(pair.substr(0, equals)), Url::Unescape(value));
    }
    return parameters;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const auto parsed = boost::urls::parse_uri(text);
    if (!parsed || !HasWholeAuthority(*parsed, text)) return std::nullopt;
    // The parser's own port number wraps around when it is out of range.
    const int port = parsed->port().empty() ? 0 : text::ParseInt(ToString(parsed->port())).value_or(-1);
    // A port such as 70000 is out of range, and one that ParseInt cannot read has become -1; both
    // are refused.
    if (!std::in_range<std::uint16_t>(port)) return std::nullopt;

    Url url;
    url.scheme = text::ToLower(ToString(parsed->scheme()));
    url.host = text::ToLower(parsed->host());
    // The host is decoded, so "%00" would put a NUL in it, and IsLoopback, which passes c_str() to
    // inet_pton, would see only the part before it.
    if (url.host.find('\0') != std::string::npos) return std::nullopt;
    url.port = port;
    url.path = parsed->path();
    url.query = ToString(parsed->encoded_query());
    url.parameters = ParseQuery(url.query);
    url.fragment = parsed->fragment();
    return url;
}

std::optional<Url> Url::ParseTarget(std::string_view text) {
    if (!text.starts_with('/')) return std::nullopt;
    // The added authority makes the target an absolute URL, so in "//a/b" the leading slashes
    // belong to the path and "a" is not taken for a host.
    return Parse("http://localhost" + std::string(text));
}

std::string Url::Escape(std::string_view text) {
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

std::string Url::Unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be there: "%41" becomes "A", while a "%4" at the end is copied as
        // it is.
        const auto byte = text[i] == '%' && i + 2 < text.size() ? crypto::FromHex(text.substr(i + 1, 2)) : std::nullopt;
        result += byte ? byte->front() : text[i];
        // Skips the two digits; the loop itself steps over the percent sign.
        if (byte) i += 2;
    }
    return result;
}

std::string Url::FormEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which bytes above 127 have where char is
        // signed.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_') {
            result += c;
        } else if (c == ' ') {
            result += '+';
        } else {
            result += '%';
            // High half first, then the low one: the byte 0xC3 becomes "%C3".
            result += Hex[byte >> 4];
            result += Hex[byte & 15];
        }
    }
    return result;
}

std::string Url::FormUnescape(std::string_view text) {
    std::string plus(text);
    // Done before unescaping, so an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(plus, '+', ' ');
    return Unescape(plus);
}

std::string Url::BuildQuery(const Parameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) pairs.push_back(Escape(name) + "=" + Escape(value));
    return text::Join(pairs, "&");
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (const auto& [key, value] : parameters) {
        if (key == name) return value;
    }
    return std::nullopt;
}

bool Url::IsLoopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && host.starts_with("127.");
}

bool Url::IsWeb() const {
    return (scheme == "http" || scheme == "https") && !host.empty();
}

}  // namespace tandix
