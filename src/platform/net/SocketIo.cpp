/*
 * Keeps a namespaced socket client moving between its four states, with one shared hub between the
 * clients and the transport. A client opens connections through the hub, which records the owner
 * of each connection id, collects what arrives into an inbox and, once a frame, hands each entry
 * to its owner and then ticks the clients for their deadlines. While waiting for loopback the hub
 * only collects and sets the clients' _saw flags; handlers run later, from Deliver. Since handlers
 * may close, reopen or destroy a client, state is settled before an event is raised.
 */
#include "platform/net/SocketIo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <set>

#include "platform/net/EngineIoTransport.h"
#include "platform/net/SocketIoPackets.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

// A loopback server that has not answered by then will not, and frames go on without it.
constexpr double LoopbackPatienceSeconds = 5;
// A server usually greets a socket that joined its namespace; on loopback the frames wait this long for it.
constexpr double GreetingPatienceSeconds = 0.5;

// Counts from an arbitrary point, so these values are only good for comparing with each other.
// _deadline is kept in Time::RealNow seconds and must not be mixed with them.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Takes what the network thread delivered to the clients, at the start of each frame.
class SocketIoHub : public Object {
public:
    SocketIoHub() { Application::Frame().OnBegin.Add(this, &SocketIoHub::Deliver); }

    void Join(SocketIoClient* client) { _clients.insert(client); }

    // Both containers hold raw pointers, so a client that goes away must vanish from both. Entries
    // for it that are still in the inbox then find no owner and are dropped.
    void Leave(SocketIoClient* client) {
        _clients.erase(client);
        std::erase_if(_owners, [client](const auto& entry) { return entry.second == client; });
    }

    std::uint64_t Open(SocketIoClient* client, const std::string& url, float timeout, const std::string& cookie) {
        const std::uint64_t id = transport.Open(url, timeout, cookie);
        // A client that reconnects can own several ids for a while: an old one stays until its
        // Closed is delivered or the client leaves.
        _owners[id] = client;
        return id;
    }

    void Deliver() {
        Collect();
        std::deque<EngineIoTransport::Happening> due;
        // The loop works on its own queue, so anything collected while a handler runs goes to the
        // inbox and waits for the next Deliver.
        due.swap(_inbox);
        for (const EngineIoTransport::Happening& happening : due) {
            // Looked up anew for each entry, because the handler of an earlier one may have
            // destroyed the client.
            const auto owner = _owners.find(happening.id);
            if (owner == _owners.end()) continue;
            SocketIoClient* client = owner->second;
            using Kind = EngineIoTransport::Happening::Kind;
            // Erased before the handler runs, since the handler may itself change _owners; the
            // client pointer was copied out above.
            if (happening.kind == Kind::Closed) _owners.erase(owner);
            if (client->_transport != happening.id) continue;  // an old connection of that client
            switch (happening.kind) {
                case Kind::Opened: client->OnTransportOpened(); break;
                case Kind::Message: client->OnTransportMessage(happening.text); break;
                case Kind::Closed: client->OnTransportClosed(happening.text); break;
            }
        }
        const double now = Time::RealNow();
        // A tick may end a client's life, or make another.
        for (SocketIoClient* client : std::vector<SocketIoClient*>(_clients.begin(), _clients.end())) {
            // The loop walks a copy of the set, so joining and leaving cannot upset it, and a
            // client that left during an earlier tick is skipped here.
            if (_clients.contains(client)) client->Tick(now);
        }
    }

    void WaitForLoopback(float maxSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(maxSeconds);
        for (;;) {
            // Collecting comes before the check, so the flags are current, and what has already
            // arrived is taken even when maxSeconds is 0.
            Collect();
            const bool awaiting = std::ranges::any_of(_clients, &SocketIoClient::IsAwaitingLoopback);
            const std::chrono::duration<float> left = deadline - std::chrono::steady_clock::now();
            if (!awaiting || left.count() <= 0) return;
            transport.WaitForHappening(left.count());
        }
    }

    // Clients send and close on it directly, but must open through Open above, or no owner is
    // recorded and their happenings are dropped.
    EngineIoTransport transport;

private:
    // Moves what arrived into the inbox, and notes on each client what answers it awaited.
    void Collect() {
        for (EngineIoTransport::Happening& happening : transport.Take()) {
            const auto owner = _owners.find(happening.id);
            // A late Closed from a connection the client has given up must not mark its present
            // one as closed.
            if (owner != _owners.end() && owner->second->_transport == happening.id) {
                SocketIoClient& client = *owner->second;
                using Kind = EngineIoTransport::Happening::Kind;
                if (happening.kind == Kind::Closed) client._sawClose = true;
                if (happening.kind == Kind::Opened) client._sawOpened = true;
                if (happening.kind == Kind::Message) {
                    if (const auto packet = SocketIoPacket::Decode(happening.text)) {
                        using Type = SocketIoPacket::Type;
                        if (packet->type == Type::Connect || packet->type == Type::ConnectError)
                            client._sawAnswerToConnect = true;
                        // Opens the greeting window: a Connect seen at 10.0 sets 10.5, and an
                        // Event seen at 10.1 sets 0, which ends the wait early.
                        if (packet->type == Type::Connect)
                            client._greetedBy = SteadySeconds() + GreetingPatienceSeconds;
                        if (packet->type == Type::Event) client._greetedBy = 0;
                        // The callback runs only in the next frame, so until then this flag tells
                        // the wait that the answer is in.
                        if (packet->type == Type::Ack && packet->id) client._sawAck[*packet->id] = true;
                    }
                }
            }
            // Queued even without an owner, as Deliver does the dropping. The move comes last
            // because the text is read above.
            _inbox.push_back(std::move(happening));
        }
    }

    std::set<SocketIoClient*> _clients;
    std::map<std::uint64_t, SocketIoClient*> _owners;  // by connection
    std::deque<EngineIoTransport::Happening> _inbox;
};

SocketIoClient::SocketIoClient(SocketIoOptions options) : _options(std::move(options)) {
    // A url that does not parse counts as not loopback, so no frame waits for this client.
    const std::optional<Url> url = Url::Parse(_options.url);
    _isLoopback = url && url->IsLoopback();
    Global<SocketIoHub>().Join(this);
}

// Ends the connection quietly: unlike Close, it sends no Disconnect packet and raises no event.
SocketIoClient::~SocketIoClient() {
    SocketIoHub* hub = FindGlobal<SocketIoHub>();
    if (!hub) return;
    if (_transport != 0) hub->transport.Close(_transport);
    hub->Leave(this);
}

void SocketIoClient::Open() {
    // While Reconnecting, a call goes through: it skips the rest of the delay and starts the
    // attempt count again from 0.
    if (_state == State::Connecting || _state == State::Open) return;
    _attempts = 0;
    StartConnection();
}

void SocketIoClient::Close() {
    const bool wasOpen = _state == State::Open;
    if (_transport != 0) {
        SocketIoHub& hub = Global<SocketIoHub>();
        if (wasOpen)
            hub.transport.Send(_transport,
                               SocketIoPacket{SocketIoPacket::Type::Disconnect, _options.nameSpace}.Encode());
        hub.transport.Close(_transport);
        // With the id cleared, the hub ignores whatever still arrives for the old connection.
        _transport = 0;
    }
    _state = State::Closed;
    _acks.clear();
    _sawAck.clear();
    _ackSentAt.clear();
    // Raised last, when the client is fully closed, so that a handler can call Open again at once.
    if (wasOpen) OnDisconnect.Raise("io client disconnect");
}

bool SocketIoClient::Emit(std::string_view event, const json::Value& arguments) {
    if (!IsOpen()) return false;
    Global<SocketIoHub>().transport.Send(_transport,
                                         SocketIoPacket::MakeEvent(_options.nameSpace, event, arguments).Encode());
    return true;
}

bool SocketIoClient::Emit(std::string_view event, const json::Value& arguments, Callback<const json::Value&> onAck) {
    if (!IsOpen()) return false;
    // Takes the value before counting up, so the first id is 0. The count goes on across
    // reconnections, so an id is not used again for a newer callback.
    const std::uint64_t id = _lastAckId++;
    _acks[id] = std::move(onAck);
    _ackSentAt[id] = SteadySeconds();
    Global<SocketIoHub>().transport.Send(_transport,
                                         SocketIoPacket::MakeEvent(_options.nameSpace, event, arguments, id).Encode());
    return true;
}

void SocketIoClient::WaitForLoopback(float maxSeconds) {
    if (SocketIoHub* hub = FindGlobal<SocketIoHub>()) hub->WaitForLoopback(maxSeconds);
}

void SocketIoClient::StartConnection() {
    std::string url = _options.url;
    // A url that already has a query is extended: "?a=1" with b=2 becomes "?a=1&b=2".
    if (!_options.query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + Url::BuildQuery(_options.query);
    _state = State::Connecting;
    _transportOpen = false;
    // The flags describe one connection. A _sawClose left over from the last one would stop the
    // loopback wait for this one.
    _sawAnswerToConnect = false;
    _sawOpened = false;
    _sawClose = false;
    _deadline = Time::RealNow() + _options.timeout;
    // Read at each attempt, so that a reconnection carries the credential as it is now.
    std::string cookie;
    // Calling an empty std::function would throw, so without one an empty list is used. Two
    // cookies are joined as "a=1; b=2".
    for (const auto& [name, value] : _options.cookies ? _options.cookies() : HttpHeaders{})
        cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
    _transport = Global<SocketIoHub>().Open(this, url, _options.timeout, cookie);
}

void SocketIoClient::OnTransportOpened() {
    // From here the opening deadline in Tick no longer applies. The state stays Connecting until
    // the server answers the Connect packet sent below.
    _transportOpen = true;
    SocketIoPacket connect{SocketIoPacket::Type::Connect, _options.nameSpace};
    Global<SocketIoHub>().transport.Send(_transport, connect.Encode());
}

void SocketIoClient::OnTransportMessage(const std::string& text) {
    const std::optional<SocketIoPacket> packet = SocketIoPacket::Decode(text);
    // Text that cannot be read costs the whole connection, while a sound packet for another
    // namespace is merely ignored below.
    if (!packet) return LoseConnection("parse error");
    if (packet->type == SocketIoPacket::Type::BinaryEvent || packet->type == SocketIoPacket::Type::BinaryAck)
        return LoseConnection("parse error");
    if (packet->nameSpace != _options.nameSpace) return;
    OnPacket(*packet);
}

void SocketIoClient::OnPacket(const SocketIoPacket& packet) {
    using Type = SocketIoPacket::Type;
    switch (packet.type) {
        case Type::Connect: {
            // A repeated Connect on an open socket is ignored, so OnConnect is raised once for
            // each connection.
            if (_state != State::Connecting) return;
            _state = State::Open;
            const int attempts = std::exchange(_attempts, 0);
            // A handler of OnReconnect may destroy this client or close it. The life token is
            // checked first, because IsOpen reads a member.
            const auto life = GetLife();
            if (attempts > 0) OnReconnect.Raise(attempts);
            if (life->alive && IsOpen()) OnConnect.Raise();
            return;
        }
        case Type::ConnectError: {
            // The server refused the namespace: trying again would be refused again.
            Global<SocketIoHub>().transport.Close(_transport);
            _transport = 0;
            _state = State::Closed;
            OnConnectError.Raise(packet.data ? *packet.data : json::Value());
            return;
        }
        // Goes straight to Closed and not through LoseConnection, so no reconnection follows; the
        // client stays closed until Open is called.
        case Type::Disconnect: {
            if (_state != State::Open) return;
            Global<SocketIoHub>().transport.Close(_transport);
            _transport = 0;
            _state = State::Closed;
            _acks.clear();
            _ackSentAt.clear();
            OnDisconnect.Raise("io server disconnect");
            return;
        }
        case Type::Event:
            if (_state == State::Open) OnEvent.Raise(packet.EventName(), packet.EventArguments());
            return;
        case Type::Ack: {
            if (!packet.id) return;
            _sawAck.erase(*packet.id);
            _ackSentAt.erase(*packet.id);
            const auto found = _acks.find(*packet.id);
            if (found == _acks.end()) return;
            // Taken out of the map before the call, since the callback may emit again, close the
            // client or destroy it.
            const Callback<const json::Value&> onAck = std::move(found->second);
            _acks.erase(found);
            // Decode accepts an Ack only with a list, so data is set here.
            onAck(*packet.data);
            return;
        }
        default: return;
    }
}

void SocketIoClient::OnTransportClosed(const std::string& reason) {
    // This connection has already ended, so the id is cleared first and LoseConnection does not
    // close it again.
    _transport = 0;
    LoseConnection(reason);
}

// The connection is gone, or no good: say so and try again, as the options allow.
void SocketIoClient::LoseConnection(const std::string& reason) {
    if (_transport != 0) Global<SocketIoHub>().transport.Close(_transport);
    _transport = 0;
    // Remembered because the state changes before the handlers run: were it still Open or
    // Connecting, a handler's call to Open would do nothing.
    const State was = _state;
    _acks.clear();
    _sawAck.clear();
    _ackSentAt.clear();
    const auto life = GetLife();
    if (was == State::Open) {
        _state = State::Reconnecting;
        OnDisconnect.Raise(reason == "closed by the server" ? "transport close" : reason);
    } else if (was == State::Connecting) {
        _state = State::Reconnecting;
        OnConnectError.Raise(json::Value::Object({{"message", reason}}));
    } else {
        return;
    }
    if (!life->alive || _state != State::Reconnecting) return;  // a handler closed or opened it anew
    ScheduleReconnection();
}

void SocketIoClient::ScheduleReconnection() {
    // With three attempts allowed, the loss after the third finds _attempts at 3 and gives up.
    // Reconnection turned off ends in Closed without OnReconnectFailed.
    if (!_options.reconnection || _attempts >= _options.reconnectionAttempts) {
        _state = State::Closed;
        if (_options.reconnection) OnReconnectFailed.Raise();
        return;
    }
    // Doubles from the first delay, spread by up to the factor either way, and is capped.
    double delay = _options.reconnectionDelay * std::pow(2.0, std::min(_attempts, 30));
    const float spread = Random::Cosmetic().Value();
    // One random value gives both size and direction. With a delay of 2 and a factor of 0.5, 0.25
    // gives 0.25 and its first decimal, 2, is even, so the delay is 1.75; 0.75 gives 0.75 and the
    // odd 7 makes it 2.75.
    const double deviation = std::floor(spread * _options.randomizationFactor * delay * 1000) / 1000;
    delay += (static_cast<int>(spread * 10) & 1) == 0 ? -deviation : deviation;
    delay = std::clamp<double>(delay, 0, _options.reconnectionDelayMax);
    // Counted when the attempt is scheduled, so Tick reports the first one as 1.
    ++_attempts;
    _state = State::Reconnecting;
    _deadline = Time::RealNow() + delay;
}

void SocketIoClient::Tick(double now) {
    if (_state == State::Reconnecting && _transport == 0 && now >= _deadline) {
        StartConnection();
        // Raised after the connection has started, so a handler that calls Close ends this very
        // attempt.
        OnReconnectAttempt.Raise(_attempts);
    } else if (_state == State::Connecting && !_transportOpen && now >= _deadline) {
        LoseConnection("timeout");
    }
}

bool SocketIoClient::IsAwaitingLoopback() const {
    // After a close was seen no answer can come on this connection, so waiting longer would only
    // hold up the frame that handles it.
    if (!_isLoopback || _sawClose || _transport == 0) return false;
    // The namespace is asked for only once the frame has seen the connection open.
    if (_state == State::Connecting) return _transportOpen ? !_sawAnswerToConnect : !_sawOpened;
    const double now = SteadySeconds();
    if (now < _greetedBy) return true;
    // Each acknowledgement has its own limit: one sent at 100 is awaited at 104 but no longer at
    // 105, so a silent server cannot hold up every frame.
    return std::ranges::any_of(_ackSentAt, [&](const auto& entry) {
        return !_sawAck.contains(entry.first) && now - entry.second < LoopbackPatienceSeconds;
    });
}

}  // namespace tandix
