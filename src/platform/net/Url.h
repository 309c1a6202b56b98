#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandix {

/// The parts of a URL, with their percent-escapes decoded.
struct Url {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string scheme;  // lower case
    std::string host;    // lower case; an IPv6 address keeps its brackets
    int port = 0;        // 0 when the URL names none
    std::string path;
    std::string query;  // as written, without the "?"
    Parameters parameters;
    std::string fragment;

    /// An absolute URL of any scheme: "https://host/path?a=1", "tandix://gift?id=3".
    static std::optional<Url> Parse(std::string_view text);
    /// The target of an HTTP request line: "/path?a=1". A path may begin with two slashes.
    static std::optional<Url> ParseTarget(std::string_view text);

    /// Escapes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// A malformed escape stays as it is, and so does "+".
    static std::string Unescape(std::string_view text);
    /// Form encoding, for texts carried inside other texts: a space becomes "+", and all but letters, digits and
    /// "-._" become percent escapes of their UTF-8 bytes. Unescaping turns "+" back into a space.
    static std::string FormEscape(std::string_view text);
    static std::string FormUnescape(std::string_view text);
    /// "a=1&b=x%20y"
    static std::string BuildQuery(const Parameters& parameters);

    /// The first query parameter of that name.
    std::optional<std::string> Parameter(std::string_view name) const;
    /// The host is "localhost" or a loopback address.
    bool IsLoopback() const;
    /// An http or https address with a host.
    bool IsWeb() const;
};

}  // namespace tandix
