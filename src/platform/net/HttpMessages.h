#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tandix {

/// Names and values, in order. A name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    HttpHeaders headers = {};
    HttpHeaders cookies = {};
    std::string body = {};
    float connectTimeout = 10;  // real seconds
    float timeout = 15;         // real seconds, for the whole exchange
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::string body;
    HttpHeaders headers;  // names in lower case
    std::string error;    // why no answer came
    bool timedOut = false;

    bool IsAnswered() const { return status != 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// The first value of a header, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A finished request, as shown to observers.
struct HttpExchange {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string path;     // with its query
    HttpHeaders headers;  // as sent, "cookie" included; names in lower case
    std::string body;
    HttpResponse response;
};

}  // namespace tandix
