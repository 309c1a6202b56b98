/*
 * Looks up request headers and cookies, and builds responses with their content types.
 */
#include "local/backend/frame/ServerMessages.h"

#include "platform/runtime/Text.h"

namespace tandix::backend {

std::string ServerRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The comparison is exact and the stored names are in lower case, so `name` must be too.
        // The first of repeated headers wins.
        if (key == name) return value;
    }
    return {};
}

std::string ServerRequest::Cookie(std::string_view name) const {
    const std::string prefix = std::string(name) + '=';
    for (const std::string& piece : text::Split(Header("cookie"), ';')) {
        const std::string cookie = text::Trim(piece);
        // The prefix ends in '=', so "id" does not match "id2=x"; from "a=1; id=x=y" it yields
        // "x=y".
        if (cookie.starts_with(prefix)) return cookie.substr(prefix.size());
    }
    return {};
}

ServerResponse ServerResponse::Json(std::string body) {
    return {200, "application/json; charset=utf-8", std::move(body)};
}

ServerResponse ServerResponse::Html(std::string body) {
    return {200, "text/html; charset=utf-8", std::move(body)};
}

ServerResponse ServerResponse::Text(int status, std::string body) {
    return {status, "text/plain; charset=utf-8", std::move(body)};
}

}  // namespace tandix::backend
