#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpMessages.h"
#include "platform/net/Url.h"

namespace tandix::backend {

struct ServerRequest {
    HttpMethod method = HttpMethod::Get;
    Url target;
    HttpHeaders headers;  // names in lower case
    std::string body;

    // Both are empty when absent.
    std::string Header(std::string_view name) const;
    std::string Cookie(std::string_view name) const;
};

struct ServerResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    HttpHeaders headers{};

    static ServerResponse Json(std::string body);
    static ServerResponse Html(std::string body);
    static ServerResponse Text(int status, std::string body);
};

}  // namespace tandix::backend
