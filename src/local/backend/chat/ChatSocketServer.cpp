#include "local/backend/chat/ChatSocketServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <boost/asio/compose.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/websocket.hpp>

#include "local/backend/chat/ChatRooms.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/SocketIoPackets.h"
#include "platform/runtime/Text.h"
#include "player/network/wire/ChatRecords.h"
#include "player/network/wire/Endpoints.h"

namespace tandix::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Milliseconds = std::chrono::milliseconds;

constexpr Milliseconds MinHandshakeTimeout{5000};
constexpr int Sealers = 3;  // threads that encipher the welcomes

// What the framing answers to a request it cannot take, as its servers word it.
ServerResponse Refusal(int code, std::string_view message) {
    ServerResponse response =
        ServerResponse::Json(json::Write(json::Value::Object({{"code", code}, {"message", message}})));
    response.status = 400;
    return response;
}

http::request<http::empty_body> BeastRequest(const ServerRequest& request) {
    http::request<http::empty_body> rebuilt;
    rebuilt.method(http::verb::get);
    rebuilt.target(request.target.query.empty() ? request.target.path
                                                : request.target.path + "?" + request.target.query);
    rebuilt.version(11);
    for (const auto& [name, value] : request.headers) rebuilt.insert(name, value);
    return rebuilt;
}

// A refusal written on a socket that was handed over before anything was answered on it.
std::string RawRefusal(int code, std::string_view message) {
    const std::string body = json::Write(json::Value::Object({{"code", code}, {"message", message}}));
    return "HTTP/1.1 403 Forbidden\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The connection under a chat socket, which differs from a bare TCP socket only in how it ends. A peer that is
// refused is most likely still sending (the rest of the refused frame, say), and a socket closed with bytes unread
// makes the system answer with a reset, which overtakes the close frame sent just before. So the end sends the FIN
// at once, then reads and drops whatever the peer still sends until its FIN, and only then closes; a peer that goes
// on sending is cut off after DrainBytes or DrainTime, whichever comes first.
class PeerSocket {
public:
    using executor_type = tcp::socket::executor_type;
    using next_layer_type = tcp::socket;

    static constexpr std::size_t DrainBytes = 4 << 20;
    static constexpr Milliseconds DrainTime{3000};

    explicit PeerSocket(tcp::socket socket) : _socket(std::move(socket)) {}

    executor_type get_executor() noexcept { return _socket.get_executor(); }
    tcp::socket& next_layer() noexcept { return _socket; }
    const tcp::socket& next_layer() const noexcept { return _socket; }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return _socket.async_read_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return _socket.async_write_some(buffers, std::forward<Token>(token));
    }

private:
    tcp::socket _socket;
};

// Reads away what a peer sends after its connection's end began. What is read goes into one small scratch buffer,
// held only while the drain lasts, so a refused payload is never kept. The deadline shares the drain's state, and
// touches the socket only while the drain is still pending, which keeps the socket's owner alive.
class Drain {
public:
    explicit Drain(tcp::socket& socket) : _socket(socket), _state(std::make_shared<State>(socket.get_executor())) {}

    template <class Self>
    void operator()(Self& self, ErrorCode error = {}, std::size_t read = 0) {
        if (!_started) {
            _started = true;
            ErrorCode ignored;
            _socket.shutdown(tcp::socket::shutdown_send, ignored);
            _state->deadline.expires_after(PeerSocket::DrainTime);
            _state->deadline.async_wait([state = _state, &socket = _socket](ErrorCode error) {
                ErrorCode ignored;
                if (!error && !state->isDone) socket.close(ignored);
            });
        } else {
            _state->drained += read;
            if (error || _state->drained > PeerSocket::DrainBytes) {
                _state->isDone = true;
                _state->deadline.cancel();
                ErrorCode ignored;
                _socket.close(ignored);
                // The peer's FIN is the drain's sound end.
                return self.complete(error == asio::error::eof ? ErrorCode() : error);
            }
        }
        _socket.async_read_some(asio::buffer(_state->scratch), std::move(self));
    }

private:
    struct State {
        explicit State(const tcp::socket::executor_type& executor) : deadline(executor) {}
        asio::steady_timer deadline;
        std::array<char, 16 * 1024> scratch;
        std::size_t drained = 0;
        bool isDone = false;
    };

    tcp::socket& _socket;
    std::shared_ptr<State> _state;
    bool _started = false;
};

// How the WebSocket stream ends its connection, whether it closed in turn or failed the connection. The drain always
// completes through a read, never within this call.
template <class Handler>
void async_teardown(beast::role_type, PeerSocket& socket, Handler&& handler) {
    asio::async_compose<Handler, void(ErrorCode)>(Drain(socket.next_layer()), handler, socket.next_layer());
}

class Session;

// The rooms' own thread. A job does the rooms' part of a message and returns its answer, which runs once all that the
// jobs taken together changed is saved (with whether it could be): so a busy chat waits for the disk once for many
// messages, and no message is answered before it is kept. The members' messages go first, and only a few joins (which
// cost far more) are taken with them, so that the texts of those already in wait little while hundreds come back at
// once; joins and leaves keep their own order.
class RoomsThread {
public:
    using Answer = std::function<void(bool saved)>;
    using Job = std::function<Answer()>;
    enum class Lane { Messages, Joins };

    explicit RoomsThread(ChatRooms& rooms) : _rooms(rooms), _thread([this] { Run(); }) {}

    // Does what was posted before it stops.
    ~RoomsThread() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Post(Job job, Lane lane = Lane::Messages) {
        {
            const std::scoped_lock lock(_mutex);
            (lane == Lane::Joins ? _joins : _jobs).push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::deque<Job> jobs;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty() || !_joins.empty(); });
                if (_jobs.empty() && _joins.empty()) return;
                jobs.swap(_jobs);
                for (int i = 0; i < JoinsARound && !_joins.empty(); ++i) {
                    jobs.push_back(std::move(_joins.front()));
                    _joins.pop_front();
                }
            }
            std::vector<Answer> answers;
            for (Job& job : jobs) {
                try {
                    if (Answer answer = job()) answers.push_back(std::move(answer));
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "chat: a message failed: %s\n", error.what());
                }
            }
            bool saved = true;
            try {
                _rooms.Save();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "chat: the rooms could not be saved: %s\n", error.what());
                saved = false;
            }
            for (Answer& answer : answers) answer(saved);
        }
    }

    ChatRooms& _rooms;
    std::mutex _mutex;
    std::condition_variable _wake;
    static constexpr int JoinsARound = 16;

    std::deque<Job> _jobs;
    std::deque<Job> _joins;  // and leaves, and the ticks
    bool _stopping = false;
    std::thread _thread;  // last: it runs on the rest
};

// What one member may still send at once: TextBurst, and more as time passes.
struct TextAllowance {
    double left = ChatSocketServer::TextBurst;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();

    void Refill(double perSecond, std::chrono::steady_clock::time_point now) {
        left = std::min(ChatSocketServer::TextBurst,
                        left + std::chrono::duration<double>(now - since).count() * std::max(perSecond, 0.0));
        since = now;
    }
};

struct Shared {
    ChatRooms& rooms;
    ChatSocketServer::Timing timing;
    RoomsThread& roomsThread;
    asio::thread_pool& sealers;                            // the welcomes' encipherment
    std::set<Session*> sessions;                           // network thread only
    std::map<std::string, int> byAddress;                  // open sessions from each address; network thread only
    std::map<std::string, std::deque<Session*>> byPlayer;  // each player's sessions, oldest first; the same
    std::size_t strangers = 0;                             // open sessions that prove no player; the same
    std::map<std::string, TextAllowance> allowances;       // by player, the same; full ones are forgotten
    int largeFrames = 0;                                   // being read or handled; the same
    std::deque<std::shared_ptr<Session>> waitingForLarge;  // for their turn to read one, first come first; the same
    bool hasFreed = false;  // large frames or sessions, since the memory was last given back; the same
    std::atomic<int> count = 0;
};

// One peer: the outer framing's handshake and pings, then the chat namespace. Lives as long as an operation on
// it is pending; network thread only, but for Deliver.
class Session final : public ChatPeer, public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Shared& shared, Url::Parameters query, ChatCredential credential, std::string address)
        : _ws(std::move(socket)),
          _shared(shared),
          _query(std::move(query)),
          _credential(std::move(credential)),
          _address(std::move(address)),
          _pinger(_ws.get_executor()),
          _connectDeadline(_ws.get_executor()),
          _rest(_ws.get_executor()),
          _sid(crypto::ToBase64Url(crypto::RandomBytes(15))) {
        _shared.sessions.insert(this);
        ++_shared.byAddress[_address];
        if (IsProven()) _shared.byPlayer[_credential.userId].push_back(this);
        if (!IsProven()) ++_shared.strangers;
        ++_shared.count;
    }

    ~Session() override {
        if (_holdsLargeFrame) GiveUpLargeFrame();
        _shared.hasFreed = true;
        Unlist();
        _shared.sessions.erase(this);
        --_shared.count;
    }

    bool IsProven() const { return _credential.state == ChatCredential::State::Valid; }

    void Start(const http::request<http::empty_body>& request) {
        websocket::stream_base::timeout timeouts{};
        // Also the time a peer has to answer a close that this end starts. A frame refused from its header is read
        // away by the socket's own end, within the bounds of its drain.
        timeouts.handshake_timeout = std::max(Milliseconds(_shared.timing.pingTimeout), MinHandshakeTimeout);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        // A frame past the payload is refused from its header, with the code that says so, before it is read.
        _ws.read_message_max(ChatSocketServer::MaxPayloadBytes);
        _ws.async_accept(request, [self = shared_from_this()](ErrorCode error) {
            if (error) return self->End();
            self->_isOpen = true;
            EngineIoHandshake handshake{self->_sid, self->_shared.timing.pingInterval, self->_shared.timing.pingTimeout,
                                        static_cast<int>(ChatSocketServer::MaxPayloadBytes)};
            self->Write(EngineIoPacket{EngineIoPacket::Type::Open, handshake.Encode()}.Encode());
            self->SchedulePing();
            self->_connectDeadline.expires_after(Milliseconds(self->_shared.timing.connectTimeout));
            self->_connectDeadline.async_wait([weak = self->weak_from_this()](ErrorCode error) {
                if (const auto session = weak.lock(); session && !error && !session->_inChat) session->Close();
            });
            self->Read();
        });
    }

    // The rooms send the welcome before the join's answer reaches this thread, and the welcome is enciphered by
    // the sealers while the rooms go on: what the rooms deliver waits here for both, in the order it came.
    void Deliver(const std::string& cipherText) override {
        asio::post(_ws.get_executor(), [weak = weak_from_this(), frame = EventFrame(cipherText)]() mutable {
            const auto self = weak.lock();
            if (!self || !self->_inChat) return;
            if (!self->_isAnswered || self->_awaitsWelcome) return self->_early.push_back(std::move(frame));
            self->Write(std::move(frame));
        });
    }

    void DeliverWelcome(std::function<std::string()> seal) override {
        asio::post(_ws.get_executor(), [weak = weak_from_this()] {
            if (const auto self = weak.lock(); self && self->_inChat) self->_awaitsWelcome = true;
        });
        asio::post(_shared.sealers, [weak = weak_from_this(), seal = std::move(seal)] {
            const auto self = weak.lock();
            if (!self) return;
            const std::string cipherText = seal();
            asio::post(self->_ws.get_executor(),
                       [self, frame = cipherText.empty() ? std::string() : EventFrame(cipherText)]() mutable {
                           self->Welcome(std::move(frame));
                       });
        });
    }

    void Abort() { End(); }

    void Close(websocket::close_code code = websocket::close_code::normal) {
        if (_ended || _closing) return;
        _closing = true;
        _closeCode = code;
        if (_outgoing.empty()) CloseHandshake();
    }

private:
    static std::string Message(const SocketIoPacket& packet) {
        return EngineIoPacket{EngineIoPacket::Type::Message, packet.Encode()}.Encode();
    }

    static std::string EventFrame(const std::string& cipherText) {
        const json::Value arguments = json::Value::Array({json::Value(cipherText)});
        return Message(SocketIoPacket::MakeEvent(std::string(chat::NameSpace), chat::UpdateChatEvent, arguments));
    }

    // An empty frame: there was no welcome to send.
    void Welcome(std::string frame) {
        if (!_inChat || !_awaitsWelcome) return;
        if (!_isAnswered) {
            _welcome = std::move(frame);
            return;
        }
        _awaitsWelcome = false;
        if (!frame.empty()) Write(std::move(frame));
        for (std::string& early : _early) Write(std::move(early));
        _early.clear();
    }

    void SchedulePing() {
        _pinger.expires_after(Milliseconds(_shared.timing.pingInterval));
        _pinger.async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            if (!self || error) return;
            self->_awaitingPong = true;
            self->Write(EngineIoPacket{EngineIoPacket::Type::Ping, {}}.Encode());
            self->_pinger.expires_after(Milliseconds(self->_shared.timing.pingTimeout));
            self->_pinger.async_wait([weak](ErrorCode error) { OnPongLate(weak, error); });
        });
    }

    // Cancelled when the pong came; otherwise the peer is gone without a word, unless it is this end that has not
    // read it, while the peer waits for its turn to send a large frame.
    static void OnPongLate(const std::weak_ptr<Session>& weak, ErrorCode error) {
        const auto self = weak.lock();
        if (!self || error || !self->_awaitingPong) return;
        if (!self->_isWaitingForLarge) return self->End();
        self->_pinger.expires_after(Milliseconds(self->_shared.timing.pingTimeout));
        self->_pinger.async_wait([weak](ErrorCode error) { OnPongLate(weak, error); });
    }

    // A frame is read in pieces: past LargeFrameBytes, only in its turn among the large ones.
    void Read() {
        _ws.async_read_some(_buffer, ReadPieceBytes, [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return self->End();
            if (!self->_ws.is_message_done()) {
                if (self->_buffer.size() >= ChatSocketServer::LargeFrameBytes && !self->_holdsLargeFrame &&
                    !self->TakeLargeFrame())
                    return;  // read on in its turn
                return self->Read();
            }
            if (!self->_ws.got_text()) return self->Close();
            const std::string frame = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            // An idle peer keeps no room for the largest frame it ever sent.
            if (self->_buffer.capacity() > KeptBufferBytes) self->_buffer.shrink_to_fit();
            self->Handle(frame);
            // A large message handed to the rooms took the turn along, until they are done with it.
            if (self->_holdsLargeFrame) self->GiveUpLargeFrame();
            if (self->_ended || self->_closing) return;
            if (!self->_isResting) return self->Read();
            // A member past their allowance is read no quicker than it refills, so that what they pour waits in
            // their own socket rather than costs this thread.
            self->_isResting = false;
            self->_rest.expires_after(self->RestTime());
            self->_rest.async_wait([self](ErrorCode error) {
                if (!error && !self->_ended && !self->_closing) self->Read();
            });
        });
    }

    // The queue keeps a waiting peer alive, since no read is pending on it.
    bool TakeLargeFrame() {
        if (_shared.largeFrames < ChatSocketServer::MaxLargeFrames) {
            GiveLargeFrame();
            return true;
        }
        _isWaitingForLarge = true;
        _shared.waitingForLarge.push_back(shared_from_this());
        return false;
    }

    void GiveLargeFrame() {
        ++_shared.largeFrames;
        _shared.hasFreed = true;
        _holdsLargeFrame = true;
        _isWaitingForLarge = false;
    }

    void GiveUpLargeFrame() {
        _holdsLargeFrame = false;
        PassTurnOn(_shared);
    }

    // Gives the turn to read a large frame to the first peer still waiting for one, and lets it read on.
    static void PassTurnOn(Shared& shared) {
        --shared.largeFrames;
        while (shared.largeFrames < ChatSocketServer::MaxLargeFrames && !shared.waitingForLarge.empty()) {
            const std::shared_ptr<Session> next = std::move(shared.waitingForLarge.front());
            shared.waitingForLarge.pop_front();
            next->GiveLargeFrame();
            // Ended meanwhile, it gave the turn back.
            asio::post(next->_ws.get_executor(), [next] {
                if (!next->_ended) next->Read();
            });
        }
    }

    void Handle(const std::string& frame) {
        const std::optional<EngineIoPacket> packet = EngineIoPacket::Decode(frame);
        if (!packet) return Close();
        switch (packet->type) {
            case EngineIoPacket::Type::Pong:
                if (!_awaitingPong) return;
                _awaitingPong = false;
                _pinger.cancel();
                return SchedulePing();
            case EngineIoPacket::Type::Message: return OnPacket(packet->data);
            case EngineIoPacket::Type::Close: return Close();
            case EngineIoPacket::Type::Noop: return;
            default: return Close();
        }
    }

    void OnPacket(const std::string& text) {
        const std::optional<SocketIoPacket> packet = SocketIoPacket::Decode(text);
        // The peer no longer speaks the protocol, or sends attachments, which nothing here takes.
        using Type = SocketIoPacket::Type;
        if (!packet || packet->type == Type::BinaryEvent || packet->type == Type::BinaryAck) return Close();
        const bool isChat = packet->nameSpace == chat::NameSpace;
        const bool isJoined = isChat ? _inChat : _inRoot;
        switch (packet->type) {
            case Type::Connect: return Connect(*packet, isChat, isJoined);
            case Type::Disconnect:
                if (!isJoined) return Close();
                if (isChat) Leave();
                _inRoot = isChat ? _inRoot : false;
                return;
            case Type::Event:
                if (!isJoined) return Close();
                if (isChat) OnChatEvent(*packet);
                return;
            case Type::Ack:
                if (!isJoined) return Close();
                return;
            default: return Close();
        }
    }

    void Connect(const SocketIoPacket& packet, bool isChat, bool isJoined) {
        if (isJoined) return Close();
        SocketIoPacket answer{SocketIoPacket::Type::Connect, packet.nameSpace};
        answer.data = json::Value::Object({{"sid", _sid}});
        if (packet.nameSpace == "/") {
            _inRoot = true;
            return Write(Message(answer));
        }
        if (!isChat) {
            answer.type = SocketIoPacket::Type::ConnectError;
            answer.data = json::Value::Object({{"message", "Invalid namespace"}});
            return Write(Message(answer));
        }
        // The rooms join it on their thread; their welcome waits here for the answer, and goes out behind it.
        _inChat = true;
        _shared.roomsThread.Post(
            [self = shared_from_this(), answer = std::move(answer)]() mutable -> RoomsThread::Answer {
                ReturnCodes code = ReturnCodes::MissingResponseFromChatServer;
                try {
                    code = self->_shared.rooms.Join(*self, self->_query, self->_credential);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "chat: a join failed: %s\n", error.what());
                }
                return [self, code, answer = std::move(answer)](bool) mutable {
                    asio::post(self->_ws.get_executor(), [self, code, answer = std::move(answer)]() mutable {
                        self->Joined(code, std::move(answer));
                    });
                };
            },
            RoomsThread::Lane::Joins);
    }

    void Joined(ReturnCodes code, SocketIoPacket answer) {
        _connectDeadline.cancel();
        if (code != ReturnCodes::OK) {
            _inChat = false;
            _early.clear();
            answer.type = SocketIoPacket::Type::ConnectError;
            answer.data = json::Value::Object(
                {{"message", ToString(code)}, {"data", json::Value::Object({{"code", static_cast<int>(code)}})}});
            // A socket is in one room for its whole life: refused there, it has nothing left to do here.
            Write(Message(answer));
            return Close();
        }
        if (!_inChat) return;  // left before the rooms took it in
        Write(Message(answer));
        _isAnswered = true;
        if (_welcome) Welcome(*std::exchange(_welcome, std::nullopt));
        if (_awaitsWelcome) return;
        for (std::string& frame : _early) Write(std::move(frame));
        _early.clear();
    }

    void OnChatEvent(const SocketIoPacket& packet) {
        const std::string name = packet.EventName();
        const bool isText = name == chat::UpdateChatEvent;
        if (!isText && name != chat::JoinChatEvent) return;  // nobody listens for it
        // Past their allowance a member's messages are refused before anything is done with them.
        if (isText && !Allowed()) return Acknowledge(packet.id, {ReturnCodes::InvalidChatMessageData});
        const bool isLarge = std::exchange(_holdsLargeFrame, false);
        _shared.roomsThread.Post([self = shared_from_this(), isText, isLarge, id = packet.id,
                                  arguments = packet.EventArguments()]() -> RoomsThread::Answer {
            ChatRooms::Ack ack{ReturnCodes::MissingResponseFromChatServer};
            try {
                ack = isText ? self->_shared.rooms.Receive(*self, arguments, ChatRooms::Saving::Later)
                             : self->_shared.rooms.ReceiveJoin(*self, arguments);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "chat: a message failed: %s\n", error.what());
            }
            return [self, isLarge, id, ack = std::move(ack)](bool saved) mutable {
                if (!saved) ack = {ReturnCodes::MissingResponseFromChatServer};
                asio::post(self->_ws.get_executor(), [self, isLarge, id, ack = std::move(ack)] {
                    if (isLarge) PassTurnOn(self->_shared);
                    self->Acknowledge(id, ack);
                });
            };
        });
    }

    // An answer follows the welcome, which does not hold what it answers.
    void Acknowledge(const std::optional<std::uint64_t>& id, const ChatRooms::Ack& ack) {
        if (!id) return;
        std::string frame = Message(SocketIoPacket::MakeAck(std::string(chat::NameSpace), *id, ack.ToArguments()));
        if (_awaitsWelcome) return _early.push_back(std::move(frame));
        Write(std::move(frame));
    }

    // A member's allowance is shared by their sockets; one without a proven player has its own.
    TextAllowance& Allowance() { return IsProven() ? _shared.allowances[_credential.userId] : _allowance; }

    bool Allowed() {
        TextAllowance& allowance = Allowance();
        allowance.Refill(_shared.timing.textsPerSecond, std::chrono::steady_clock::now());
        if (allowance.left < 1) {
            _isResting = true;
            return false;
        }
        allowance.left -= 1;
        return true;
    }

    // Until one more text is allowed; a second at most.
    Milliseconds RestTime() {
        const double perSecond = _shared.timing.textsPerSecond;
        if (perSecond <= 0) return Milliseconds(1000);
        const double seconds = std::clamp((1 - Allowance().left) / perSecond, 0.0, 1.0);
        return Milliseconds(static_cast<int>(seconds * 1000) + 1);
    }

    void Leave() {
        if (!_inChat) return;
        _inChat = false;
        _isAnswered = false;
        _awaitsWelcome = false;
        _welcome.reset();
        _early.clear();
        _shared.roomsThread.Post(
            [self = shared_from_this()]() -> RoomsThread::Answer {
                self->_shared.rooms.Leave(*self);
                return {};
            },
            RoomsThread::Lane::Joins);
    }

    // A peer that lets more than its share wait is not reading: it is dropped rather than held in memory.
    void Write(std::string frame) {
        if (_ended || !_isOpen) return;
        if (_queuedBytes + frame.size() > ChatSocketServer::MaxQueuedBytes) return End();
        _queuedBytes += frame.size();
        _outgoing.push_back(std::move(frame));
        if (_outgoing.size() == 1 && !_writing) WriteNext();
    }

    void WriteNext() {
        _writing = true;
        _ws.text(true);
        _ws.async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->_writing = false;
            if (error) return self->End();
            self->_queuedBytes -= self->_outgoing.front().size();
            self->_outgoing.pop_front();
            if (!self->_outgoing.empty()) return self->WriteNext();
            if (self->_closing) self->CloseHandshake();
        });
    }

    void CloseHandshake() {
        Leave();
        if (!_isOpen) return End();
        _ws.async_close(_closeCode, [self = shared_from_this()](ErrorCode) { self->End(); });
    }

    // An ended session no longer counts against its address or its player, though its last operations still run.
    void Unlist() {
        if (!_isListed) return;
        _isListed = false;
        if (--_shared.byAddress[_address] <= 0) _shared.byAddress.erase(_address);
        if (!IsProven()) {
            --_shared.strangers;
            return;
        }
        auto& mine = _shared.byPlayer[_credential.userId];
        std::erase(mine, this);
        if (mine.empty()) _shared.byPlayer.erase(_credential.userId);
    }

    void End() {
        if (_ended) return;
        _ended = true;
        if (_holdsLargeFrame) GiveUpLargeFrame();
        std::shared_ptr<Session> keep;  // the queue of those waiting for a turn may be all that holds it
        if (std::exchange(_isWaitingForLarge, false)) {
            keep = shared_from_this();
            std::erase(_shared.waitingForLarge, keep);
        }
        Unlist();
        Leave();
        ErrorCode ignored;
        _pinger.cancel();
        _connectDeadline.cancel();
        _rest.cancel();
        beast::get_lowest_layer(_ws).close(ignored);
    }

    static constexpr std::size_t KeptBufferBytes = 64 * 1024;
    static constexpr std::size_t ReadPieceBytes = 16 * 1024;

    websocket::stream<PeerSocket> _ws;
    Shared& _shared;
    Url::Parameters _query;
    ChatCredential _credential;
    std::string _address;
    asio::steady_timer _pinger;
    asio::steady_timer _connectDeadline;
    asio::steady_timer _rest;  // till the member's allowance has room for a text again
    std::string _sid;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outgoing;
    std::size_t _queuedBytes = 0;
    bool _writing = false;
    bool _isListed = true;
    bool _isOpen = false;
    bool _inRoot = false;
    bool _inChat = false;
    bool _awaitingPong = false;
    bool _closing = false;
    bool _ended = false;
    bool _isAnswered = false;             // the join's answer is out, so the rooms' messages may follow
    bool _awaitsWelcome = false;          // the sealers are enciphering it
    std::optional<std::string> _welcome;  // enciphered before the answer went out
    std::vector<std::string> _early;      // what the rooms sent, and the answers, while these wait
    bool _holdsLargeFrame = false;        // one of the turns to read a large frame, until its message goes to the rooms
    bool _isWaitingForLarge = false;
    bool _isResting = false;   // a text was refused: the next read waits
    TextAllowance _allowance;  // for a socket that proves no player
    websocket::close_code _closeCode = websocket::close_code::normal;
};

}  // namespace

struct ChatSocketServer::Network {
    Network(ChatRooms& rooms, Timing timing)
        : roomsThread(std::make_unique<RoomsThread>(rooms)),
          shared{rooms, timing, *roomsThread, sealers},
          ticker(context) {
        Tick();
        thread = std::thread([this] { context.run(); });
    }

    // A socket handed over while the server stops, or a session still in its handshake, keeps work pending for
    // ever; so after the sessions are aborted and their cancellations delivered, the loop is stopped outright and
    // whatever is left is dropped with the context.
    ~Network() {
        asio::post(context, [this] {
            stopping = true;
            for (Session* session : std::vector<Session*>(shared.sessions.begin(), shared.sessions.end()))
                session->Abort();
            shared.waitingForLarge.clear();
            ticker.cancel();
            work.reset();
            asio::post(context, [this] { context.stop(); });
        });
        thread.join();
        roomsThread.reset();
        sealers.join();
    }

    // The rooms tick on their thread, one tick at a time. Here the allowances that are full again are forgotten, and
    // the memory that large frames and closed sessions took is given back once no large frame is being read.
    void Tick() {
        ticker.expires_after(Milliseconds(shared.timing.tickInterval));
        ticker.async_wait([this](ErrorCode error) {
            if (error) return;
            if (!isTicking.exchange(true)) {
                roomsThread->Post(
                    [this]() -> RoomsThread::Answer {
                        shared.rooms.Tick();
                        isTicking = false;
                        return {};
                    },
                    RoomsThread::Lane::Joins);
            }
            const auto now = std::chrono::steady_clock::now();
            for (auto allowance = shared.allowances.begin(); allowance != shared.allowances.end();) {
                allowance->second.Refill(shared.timing.textsPerSecond, now);
                const bool isFull = allowance->second.left >= TextBurst && !shared.byPlayer.contains(allowance->first);
                allowance = isFull ? shared.allowances.erase(allowance) : std::next(allowance);
            }
            if (shared.hasFreed && shared.largeFrames == 0) {
                shared.hasFreed = false;
#if defined(__GLIBC__)
                malloc_trim(0);
#endif
            }
            Tick();
        });
    }

    void Take(int socket, const http::request<http::empty_body>& request, Url::Parameters query,
              ChatCredential credential) {
        if (stopping) {
            ::close(socket);
            return;
        }
        tcp::socket peer(context);
        ErrorCode error;
        peer.assign(tcp::v4(), socket, error);
        const tcp::endpoint remote = error ? tcp::endpoint() : peer.remote_endpoint(error);
        if (error) {
            ::close(socket);
            return;
        }
        const std::string address = remote.address().to_string();
        const auto fromThere = shared.byAddress.find(address);
        const bool isStranger = credential.state != ChatCredential::State::Valid;
        if (shared.sessions.size() >= MaxConnections || (isStranger && shared.strangers >= MaxStrangers) ||
            (fromThere != shared.byAddress.end() &&
             static_cast<std::size_t>(fromThere->second) >= MaxConnectionsPerAddress))
            return Refuse(std::move(peer));
        // The player's newest socket is the one in use: a game that comes back before its old socket timed out
        // takes the place of that one.
        if (credential.state == ChatCredential::State::Valid) {
            const auto mine = shared.byPlayer.find(credential.userId);
            if (mine != shared.byPlayer.end() && mine->second.size() >= MaxConnectionsPerPlayer)
                mine->second.front()->Abort();
        }
        std::make_shared<Session>(std::move(peer), shared, std::move(query), std::move(credential), address)
            ->Start(request);
    }

    // The answer is written whole or not at all; the socket goes with the operation.
    static void Refuse(tcp::socket peer) {
        auto socket = std::make_shared<tcp::socket>(std::move(peer));
        auto answer = std::make_shared<std::string>(RawRefusal(4, "Forbidden"));
        asio::async_write(*socket, asio::buffer(*answer), [socket, answer](ErrorCode, std::size_t) {
            ErrorCode ignored;
            socket->shutdown(tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
        });
    }

    std::unique_ptr<RoomsThread> roomsThread;  // stopped before the context goes, since its jobs hold sessions
    asio::thread_pool sealers{Sealers};
    Shared shared;
    std::atomic<bool> isTicking = false;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    asio::steady_timer ticker;
    bool stopping = false;  // touched on the network thread only
    std::thread thread;
};

ChatSocketServer::ChatSocketServer(ChatRooms& rooms, Identify identify)
    : ChatSocketServer(rooms, std::move(identify), Timing{}) {}

ChatSocketServer::ChatSocketServer(ChatRooms& rooms, Identify identify, Timing timing)
    : _identify(std::move(identify)), _network(std::make_unique<Network>(rooms, timing)) {}

ChatSocketServer::~ChatSocketServer() = default;

ServerResponse ChatSocketServer::Answer(const ServerRequest& request) {
    const Url& target = request.target;
    if (target.Parameter("EIO").value_or("") != "4") return Refusal(5, "Unsupported protocol version");
    if (target.Parameter("transport").value_or("") != "websocket") return Refusal(0, "Transport unknown");
    if (!text::Contains(text::ToLower(request.Header("upgrade")), "websocket")) return Refusal(3, "Bad request");

    // The framing's own parameters are not the caller's.
    Url::Parameters query;
    for (const auto& [name, value] : target.parameters) {
        if (name != "EIO" && name != "transport" && name != "t" && name != "sid") query.emplace_back(name, value);
    }
    ChatCredential credential;
    if (const std::string cookie = request.Cookie(SessionCookie); !cookie.empty()) {
        const std::optional<std::string> player = _identify ? _identify(cookie) : std::nullopt;
        credential = player ? ChatCredential{ChatCredential::State::Valid, *player}
                            : ChatCredential{ChatCredential::State::Invalid, {}};
    }
    ServerResponse response;
    response.takeOver = [network = _network.get(), upgrade = BeastRequest(request), query = std::move(query),
                         credential = std::move(credential)](int socket) mutable {
        asio::post(network->context, [network, socket, upgrade = std::move(upgrade), query = std::move(query),
                                      credential = std::move(credential)]() mutable {
            network->Take(socket, upgrade, std::move(query), std::move(credential));
        });
    };
    return response;
}

int ChatSocketServer::ConnectionCount() const {
    return _network->shared.count;
}

}  // namespace tandix::backend
