#pragma once

#include <functional>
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
    // When set, nothing is answered: the connection's socket (a file descriptor) is handed over to it, on the
    // server's thread, right after the request's header and body were read. It then belongs to the taker.
    std::function<void(int socket)> takeOver{};

    static ServerResponse Json(std::string body);
    static ServerResponse Html(std::string body);
    static ServerResponse Text(int status, std::string body);
};

}  // namespace tandix::backend
