#include "platform/net/Http.h"

#include <algorithm>
#include <limits>

#include "platform/device/Device.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/SocketIo.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

/// How long a pause or a quit waits for what was just sent to the local services.
constexpr float SuspendGraceSeconds = 1;

class HttpClient : public Object {
public:
    HttpClient() {
        Application::Frame().OnBegin.Add(this, &HttpClient::Deliver);
        Application::OnSuspend().Add(this, [this] { transport.WaitForLoopback(SuspendGraceSeconds); });
    }

    void Send(const HttpRequest& request, Callback<const HttpResponse&> completion) {
        const auto id =
            Device::IsOnline() ? transport.Start(request) : transport.Refuse(request, "the device is offline");
        _pending[id] = {std::move(completion), Time::Frame(), Time::RealNow(), request.timeout, std::nullopt};
    }

    int PendingCount() const { return static_cast<int>(_pending.size()); }

    HttpTransport transport;
    Event<const HttpExchange&> onExchange;
    Http::AnswerDelay answerDelay;

private:
    struct Pending {
        Callback<const HttpResponse&> completion;
        std::int64_t sentInFrame = 0;
        double sentAt = 0;  // real seconds
        float timeout = 0;
        std::optional<HttpExchange> exchange;  // once it has ended
        double dueAt = 0;                      // real seconds
    };

    // What the answer delay makes of an exchange that has just ended.
    void Hold(Pending& pending) const {
        // Only an answer can be late: what never reached the server fails as it did.
        if (!answerDelay || !pending.exchange->response.IsAnswered()) return;
        const std::optional<float> delay = answerDelay(*pending.exchange);
        if (!delay) return;
        pending.dueAt = pending.sentAt + std::min(*delay, pending.timeout);
        if (*delay <= pending.timeout) return;
        HttpResponse& response = pending.exchange->response;
        response = {};
        response.error = "Timeout was reached";
        response.timedOut = true;
    }

    void Deliver() {
        for (auto& [id, exchange] : transport.TakeFinished()) {
            Pending& pending = _pending[id];
            pending.exchange = std::move(exchange);
            Hold(pending);
        }

        // Chosen first, since a completion may send again.
        std::vector<HttpTransport::Id> due;
        for (const auto& [id, pending] : _pending) {
            if (pending.exchange && pending.sentInFrame < Time::Frame() && pending.dueAt <= Time::RealNow())
                due.push_back(id);
        }
        for (const HttpTransport::Id id : due) {
            const Pending pending = std::move(_pending.extract(id).mapped());
            onExchange.Raise(*pending.exchange);
            pending.completion(pending.exchange->response);
        }
    }

    std::map<HttpTransport::Id, Pending> _pending;
};

}  // namespace

void Http::Send(HttpRequest request, Callback<const HttpResponse&> completion) {
    Global<HttpClient>().Send(request, std::move(completion));
}

int Http::PendingCount() {
    return Global<HttpClient>().PendingCount();
}

void Http::WaitForLoopback() {
    // Each request's own time-out ends the wait.
    Global<HttpClient>().transport.WaitForLoopback(std::numeric_limits<float>::max());
    SocketIoClient::WaitForLoopback();
}

Event<const HttpExchange&>& Http::OnExchange() {
    return Global<HttpClient>().onExchange;
}

void Http::SetAnswerDelay(AnswerDelay delay) {
    Global<HttpClient>().answerDelay = std::move(delay);
}

}  // namespace tandix
