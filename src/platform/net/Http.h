#pragma once

#include <functional>
#include <optional>

#include "platform/net/HttpMessages.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"

namespace tandix {

/// The HTTP client. A host outside loopback is reached only by HTTPS with a verified certificate, and redirects
/// are not followed.
class Http {
public:
    /// Calls `completion` exactly once, on the main thread, in a later frame, whether or not an answer came; never
    /// once its owner is gone, although the request itself still goes out. While the device is offline no answer
    /// comes.
    static void Send(HttpRequest request, Callback<const HttpResponse&> completion);

    /// Requests whose completion has not been called yet.
    static int PendingCount();
    /// Blocks until every loopback request has ended, and every loopback socket has been answered (see
    /// SocketIoClient::WaitForLoopback); their completions run in the next frame. Called before each frame, it
    /// keeps a virtual clock from outrunning the local services.
    static void WaitForLoopback();
    /// Raised for every request, just before its completion.
    static Event<const HttpExchange&>& OnExchange();

    /// For tools that stand in for a slow network. Asked once for each exchange as it ends: how many real seconds
    /// after the request left its answer reaches the game. Past the request's own time-out the game gets that
    /// time-out instead, when it runs out; nullopt is at once. Replaces the one set before; an empty one ends it.
    using AnswerDelay = std::function<std::optional<float>(const HttpExchange&)>;
    static void SetAnswerDelay(AnswerDelay delay);
};

}  // namespace tandix
