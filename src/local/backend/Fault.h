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
        // The request is carried out and committed as ever; only the client's side of the connection changes.
        Unheard,  // the answer never reaches the client, whose own time-out runs out
        Late,     // the answer reaches the client `seconds` after the request left, or its time-out comes first
    };

    Kind kind = Kind::None;
    int code = 0;
    float seconds = 0;  // for Late
};

}  // namespace tandix::backend
