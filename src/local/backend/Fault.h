#pragma once

namespace tandix::backend {

// A way for the backend to misbehave on one path. A request whose answer the client must refuse changes nothing.
struct Fault {
    enum class Kind {
        None,
        Drop,         // the connection closes without an answer
        ServerError,  // status 500
        Garbage,      // status 200 with a body that is not JSON
        BadHash,      // the true answer under a wrong signature
        Code,         // a well-signed envelope with `code` and nothing else
    };

    Kind kind = Kind::None;
    int code = 0;
};

}  // namespace tandix::backend
