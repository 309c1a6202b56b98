/*
 * Carries each connection as a session on one network thread and reports what happens through a
 * locked mailbox. Open, Send and Close post to that thread's io_context, so session state needs no
 * lock. A session resolves, connects, secures the stream if needed, upgrades to a WebSocket and
 * then reads until End, which pushes Closed and takes it out of the session map. Take empties the
 * mailbox, and WaitForHappening sleeps until it has something. An address that is refused in Open
 * never becomes a session, and only its Closed is pushed.
 */
#include "platform/net/EngineIoTransport.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/net/SocketIoPackets.h"
#include "platform/net/Url.h"

namespace tandix {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Happening = EngineIoTransport::Happening;

constexpr float MaxConnectSeconds = 600;
// A frame past the largest taken is read through in pieces of this size and dropped; one past the hard limit ends
// the connection, as a server that sends it has lost its way.
constexpr std::size_t ReadPieceBytes = 64 * 1024;
// Eight times MaxFrameBytes: a 20 MiB frame is dropped and reading goes on, while a 65 MiB one
// fails the read and so ends the session.
constexpr std::size_t HardFrameBytes = 64 << 20;

// An address that passed the checks in TargetOf, split into the forms that the resolver, TLS and
// the upgrade request each need.
struct Target {
    std::string host;        // for the resolver, without brackets
    std::string port;        // decimal
    std::string hostHeader;  // as the server's name for itself
    std::string path;        // with the query
    bool secure = false;
    std::chrono::milliseconds connectTimeout{};
    std::string cookie;  // the Cookie header of the upgrade request; none when empty
};

// Between the network thread, which adds, and the main thread, which takes.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Happening> happenings;

    // Open also calls this, from its caller's thread, for a refused address. The lock is released
    // before the notify, so a woken waiter does not run straight into a held mutex.
    void Push(Happening happening) {
        {
            const std::scoped_lock lock(mutex);
            happenings.push_back(std::move(happening));
        }
        changed.notify_all();
    }
};

// Hides the stream type, so that one map can hold plain and TLS sessions alike.
class Session : public std::enable_shared_from_this<Session> {
public:
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Send(std::string packet) = 0;
    virtual void Close() = 0;
};

// Lives as long as an operation on it is pending. Network thread only.
template <class Stream>
class WebSocketSession final : public Session {
public:
    // The extra arguments go to the stream's inner layer: the ssl::context for a TLS stream,
    // nothing for a plain one.
    template <class... StreamArguments>
    WebSocketSession(EngineIoTransport::Id id, Target target, Mailbox& mailbox, asio::io_context& context,
                     std::function<void()> onEnd, StreamArguments&... streamArguments)
        : _id(id),
          _target(std::move(target)),
          _mailbox(mailbox),
          _onEnd(std::move(onEnd)),
          _resolver(context),
          _watchdog(context),
          _ws(context, streamArguments...) {}

    void Start() override {
        _resolver.async_resolve(_target.host, _target.port, [self = Self()](ErrorCode error, auto results) {
            if (error) return self->End("the host was not found: " + error.message());
            self->Connect(results);
        });
    }

    // Packets sent before the server's handshake wait in _early, and Handle sends them once it has
    // come. After Close they are dropped.
    void Send(std::string packet) override {
        if (_ended || _closing) return;
        if (!_handshake) {
            _early.push_back(std::move(packet));
            return;
        }
        Write(EngineIoPacket{EngineIoPacket::Type::Message, std::move(packet)}.Encode());
    }

    // Before the upgrade there is no WebSocket to close, so the pending step is aborted and its
    // handler calls End. After it, queued frames go out first: the close handshake starts here
    // only when none are left, otherwise from the last write in WriteNext.
    void Close() override {
        if (_ended || _closing) return;
        _closing = true;
        _reason = "closed by the client";
        if (!_isOpen) {
            ErrorCode ignored;
            _resolver.cancel();
            beast::get_lowest_layer(_ws).socket().close(ignored);
            return;
        }
        if (_outgoing.empty()) CloseHandshake();
    }

private:
    std::shared_ptr<WebSocketSession> Self() { return std::static_pointer_cast<WebSocketSession>(shared_from_this()); }

    void Connect(const tcp::resolver::results_type& results) {
        // One deadline covers both the TCP connect and the TLS handshake, as it is not set again
        // until Upgrade lifts it.
        beast::get_lowest_layer(_ws).expires_after(_target.connectTimeout);
        beast::get_lowest_layer(_ws).async_connect(results, [self = Self()](ErrorCode error, const auto&) {
            if (error) return self->End("no connection: " + error.message());
            self->SecureThenUpgrade();
        });
    }

    void SecureThenUpgrade() {
        // Only the TLS stream has a handshake of its own, so this branch must not be compiled for
        // the plain one.
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            auto& tls = _ws.next_layer();
            // The name travels in the first TLS message, so it must be set before the handshake. A
            // server with several certificates picks one by it.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), _target.host.c_str())) {
                return End("the host name cannot be sent");
            }
            // Without this, a valid certificate issued for some other host would pass, since
            // verify_peer alone checks only the chain.
            tls.set_verify_callback(ssl::host_name_verification(_target.host));
            tls.async_handshake(ssl::stream_base::client, [self = Self()](ErrorCode error) {
                if (error) return self->End("the certificate or the secure connection failed: " + error.message());
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // From here the WebSocket layer keeps its own time-outs. The connect deadline, if left on,
        // would cut the open socket when it ran out.
        beast::get_lowest_layer(_ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        // This limit also covers the close handshake, so a server that never answers a close
        // cannot hold the session. Idle time is left to _watchdog, which goes by the server's
        // pings.
        timeouts.handshake_timeout = _target.connectTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        if (!_target.cookie.empty()) {
            _ws.set_option(websocket::stream_base::decorator(
                [cookie = _target.cookie](websocket::request_type& request) { request.set("Cookie", cookie); }));
        }
        _ws.read_message_max(HardFrameBytes);
        _ws.async_handshake(_target.hostHeader, _target.path, [self = Self()](ErrorCode error) {
            if (error) return self->End("the server refused the socket: " + error.message());
            self->_isOpen = true;
            // Close can come too late to abort a step whose handler is already queued. The
            // connection then gets this far, and is closed here.
            if (self->_closing) return self->CloseHandshake();
            self->Read();
        });
    }

    // A frame larger than MaxFrameBytes is dropped as it comes, and the connection goes on with the next one.
    void Read() {
        // Reading in pieces lets the size be checked before a whole frame is in memory.
        _ws.async_read_some(_buffer.prepare(ReadPieceBytes), [self = Self()](ErrorCode error, std::size_t bytes) {
            if (error) return self->End(error == websocket::error::closed ? "closed by the server" : error.message());
            self->_buffer.commit(bytes);
            // A frame of exactly MaxFrameBytes is still kept. A larger one may fill and empty the
            // buffer several times before its end, so _isDropping, not the buffer's size, tells
            // that what is left is only a tail.
            if (self->_buffer.size() > EngineIoTransport::MaxFrameBytes) {
                self->_isDropping = true;
                self->_buffer.consume(self->_buffer.size());
                self->_buffer.shrink_to_fit();
            }
            if (!self->_ws.is_message_done()) return self->Read();
            if (std::exchange(self->_isDropping, false)) {
                self->_buffer.consume(self->_buffer.size());
                return self->Read();
            }
            if (!self->_ws.got_text()) return self->Fail("a binary frame");
            const std::string frame = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            self->Handle(frame);
            // Handle may have ended or closed the session. No read is started then, as the close
            // handshake reads up to the server's close frame by itself.
            if (!self->_ended && !self->_closing) self->Read();
        });
    }

    // The first frame must be Open with a readable handshake; only after that are the other types
    // taken.
    void Handle(const std::string& frame) {
        const std::optional<EngineIoPacket> packet = EngineIoPacket::Decode(frame);
        if (!packet) return Fail("a frame out of the format");
        using Type = EngineIoPacket::Type;
        if (!_handshake) {
            if (packet->type != Type::Open) return Fail("no handshake");
            _handshake = EngineIoHandshake::Decode(packet->data);
            if (!_handshake) return Fail("a handshake out of the format");
            // Arm reads the times from _handshake, and Send goes by its presence, so it must be
            // set before both. Opened is pushed ahead of the early packets, which now go straight
            // to Write.
            Arm();
            _mailbox.Push({_id, Happening::Kind::Opened, {}});
            for (std::string& early : _early) Send(std::move(early));
            _early.clear();
            return;
        }
        switch (packet->type) {
            case Type::Ping:
                Arm();
                Write(EngineIoPacket{Type::Pong, packet->data}.Encode());
                return;
            case Type::Message: _mailbox.Push({_id, Happening::Kind::Message, packet->data}); return;
            case Type::Close: _reason = "closed by the server"; return Close();
            case Type::Noop: return;
            default: return Fail("an unexpected frame");
        }
    }

    // The server pings every interval; one that misses the timeout on top of it is gone.
    void Arm() {
        // An interval of 25000 and a timeout of 20000 give the server 45 seconds. Setting a new
        // expiry cancels the wait before it, whose handler then gets an error and does nothing.
        _watchdog.expires_after(std::chrono::milliseconds(_handshake->pingInterval + _handshake->pingTimeout));
        // The weak pointer keeps the timer from holding the session alive; `this` is used only
        // once `self` has locked it.
        _watchdog.async_wait([weak = std::weak_ptr<Session>(shared_from_this()), this](ErrorCode error) {
            if (const auto self = weak.lock(); self && !error) Fail("the server stopped pinging");
        });
    }

    // The stream allows one write at a time. A size of 1 after the push means none was running; a
    // second frame waits until the handler in WriteNext has popped the first.
    void Write(std::string frame) {
        _outgoing.push_back(std::move(frame));
        if (_outgoing.size() == 1) WriteNext();
    }

    void WriteNext() {
        _ws.text(true);
        // The buffer only points into the string, so the frame stays at the front until its write
        // is done. Pushing to the back of a deque does not move it.
        _ws.async_write(asio::buffer(_outgoing.front()), [self = Self()](ErrorCode error, std::size_t) {
            if (error) return self->End(error.message());
            self->_outgoing.pop_front();
            if (!self->_outgoing.empty()) return self->WriteNext();
            if (self->_closing) self->CloseHandshake();
        });
    }

    void CloseHandshake() {
        // The error is ignored: the session ends whether or not the server answered.
        _ws.async_close(websocket::close_code::normal, [self = Self()](ErrorCode) { self->End(self->_reason); });
    }

    void Fail(const std::string& why) { End("the server broke the protocol: " + why); }

    // Closing the socket makes the other pending operations fail, and each of them comes here too.
    // _ended lets only the first through, so a session pushes one Closed.
    void End(const std::string& why) {
        if (_ended) return;
        _ended = true;
        ErrorCode ignored;
        _watchdog.cancel();
        _resolver.cancel();
        beast::get_lowest_layer(_ws).socket().close(ignored);
        // Once Close has run, `why` may be no more than the error of the socket it shut, so
        // _reason is reported.
        _mailbox.Push({_id, Happening::Kind::Closed, _closing ? _reason : why});
        // Drops the map's reference. The handler that led here still holds the session, so it
        // outlives this call.
        _onEnd();
    }

    EngineIoTransport::Id _id;
    Target _target;
    Mailbox& _mailbox;
    std::function<void()> _onEnd;
    tcp::resolver _resolver;
    asio::steady_timer _watchdog;
    websocket::stream<Stream> _ws;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outgoing;  // whole frames; the first is being written
    std::vector<std::string> _early;    // packets sent before the handshake
    // Empty until the server's Open frame, which comes after _isOpen is set.
    std::optional<EngineIoHandshake> _handshake;
    std::string _reason;
    bool _isOpen = false;
    bool _isDropping = false;  // the frame being read is too large, and goes unread
    bool _closing = false;
    bool _ended = false;
};

// Gives nullopt and fills `refusal` when the address may not be used.
std::optional<Target> TargetOf(const std::string& text, float connectTimeoutSeconds, std::string& refusal) {
    const std::optional<Url> url = Url::Parse(text);
    if (!url || !url->IsWeb()) {
        refusal = "not a web address";
        return std::nullopt;
    }
    Target target;
    target.secure = url->scheme == "https";
    if (!target.secure && !url->IsLoopback()) {
        refusal = "a host outside loopback needs TLS";
        return std::nullopt;
    }
    target.host = url->host;
    // The resolver takes "::1", not "[::1]"; the Host header keeps the brackets.
    if (target.host.starts_with('[') && target.host.ends_with(']'))
        target.host = target.host.substr(1, target.host.size() - 2);
    const int port = url->port != 0 ? url->port : target.secure ? 443 : 80;
    target.port = std::to_string(port);
    target.hostHeader = url->port != 0 ? url->host + ":" + target.port : url->host;
    // A path of "/socket" with the query "room=5" gives
    // "/socket?room=5&EIO=4&transport=websocket".
    target.path = (url->path.empty() ? "/" : url->path) + "?" + (url->query.empty() ? "" : url->query + "&") +
                  "EIO=4&transport=websocket";
    // The lower bound comes to 1 ms, so zero or a negative time still gives a real deadline; 900
    // seconds are cut to 600.
    const float seconds = std::clamp(connectTimeoutSeconds, 0.001f, MaxConnectSeconds);
    target.connectTimeout = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    return target;
}

}  // namespace

struct EngineIoTransport::Network {
    Network() {
        tls.set_default_verify_paths();
        tls.set_verify_mode(ssl::verify_peer);
        // Started last, when all that run() touches has been built. The work guard keeps run()
        // from returning while there is no session.
        thread = std::thread([this] { context.run(); });
    }

    ~Network() {
        // Stopping leaves pending operations unfinished, so open sessions get no close handshake.
        // The join must come before the members are destroyed, since the thread uses them.
        work.reset();
        context.stop();
        thread.join();
    }

    void Start(Id id, const Target& target) {
        auto onEnd = [this, id] { sessions.erase(id); };
        std::shared_ptr<Session> session;
        if (target.secure) {
            session = std::make_shared<WebSocketSession<beast::ssl_stream<beast::tcp_stream>>>(id, target, mailbox,
                                                                                               context, onEnd, tls);
        } else {
            session = std::make_shared<WebSocketSession<beast::tcp_stream>>(id, target, mailbox, context, onEnd);
        }
        sessions[id] = session;
        session->Start();
    }

    // Posted actions run in the order they were posted, so a Send right after Open finds its
    // session. For an id that was refused or has ended, nothing is found and the action is
    // dropped.
    template <class Action>
    void OnSession(Id id, Action action) {
        asio::post(context, [this, id, action = std::move(action)]() mutable {
            if (const auto found = sessions.find(id); found != sessions.end()) action(*found->second);
        });
    }

    Mailbox mailbox;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    ssl::context tls{ssl::context::tls_client};
    std::map<Id, std::shared_ptr<Session>> sessions;  // network thread only
    std::thread thread;
};

EngineIoTransport::EngineIoTransport() : _network(std::make_unique<Network>()) {}

EngineIoTransport::~EngineIoTransport() = default;

// _lastId has no lock, so calls must not overlap. The first id is 1.
EngineIoTransport::Id EngineIoTransport::Open(const std::string& url, float connectTimeoutSeconds,
                                              const std::string& cookie) {
    const Id id = ++_lastId;
    std::string refusal;
    std::optional<Target> target = TargetOf(url, connectTimeoutSeconds, refusal);
    if (!target) {
        _network->mailbox.Push({id, Happening::Kind::Closed, refusal});
        return id;
    }
    target->cookie = cookie;
    // The bare pointer holds because ~Network joins the thread before the Network is gone.
    asio::post(_network->context, [network = _network.get(), id, target = *target] { network->Start(id, target); });
    return id;
}

void EngineIoTransport::Send(Id id, std::string packet) {
    _network->OnSession(id,
                        [packet = std::move(packet)](Session& session) mutable { session.Send(std::move(packet)); });
}

void EngineIoTransport::Close(Id id) {
    _network->OnSession(id, [](Session& session) { session.Close(); });
}

std::vector<EngineIoTransport::Happening> EngineIoTransport::Take() {
    std::vector<Happening> taken;
    const std::scoped_lock lock(_network->mailbox.mutex);
    // Swapping keeps the lock short: the network thread never waits for the caller to work through
    // the list.
    taken.swap(_network->mailbox.happenings);
    return taken;
}

void EngineIoTransport::WaitForHappening(float maxSeconds) {
    std::unique_lock lock(_network->mailbox.mutex);
    // The predicate covers happenings pushed before the wait began, as well as spurious wake-ups.
    _network->mailbox.changed.wait_for(lock, std::chrono::duration<float>(maxSeconds),
                                       [this] { return !_network->mailbox.happenings.empty(); });
}

}  // namespace tandix
