#include "local/backend/frame/HttpServer.h"

#include <algorithm>
#include <array>
#include <list>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/runtime/Text.h"

namespace tandix::backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = asio::steady_timer::clock_type;

constexpr std::chrono::milliseconds AcceptRetryDelay{100};
// How often a server full of answers on their way looks for room again.
constexpr std::chrono::milliseconds RoomCheckInterval{5};

class Connection;

// The connections that are open, oldest first.
using ConnectionList = std::list<Connection*>;

std::optional<HttpMethod> MethodOf(http::verb verb) {
    if (verb == http::verb::post) return HttpMethod::Post;
    if (verb == http::verb::get) return HttpMethod::Get;
    return std::nullopt;
}

// A body is taken as it stands or in chunks, and in no other coding: its end could not be found, or the handler
// would read bytes that are not what was sent.
bool HasKnownTransferCoding(const http::request_parser<http::string_body>& parser) {
    const auto& header = parser.get();
    const auto codings = header.count(http::field::transfer_encoding);
    if (codings == 0) return true;
    return codings == 1 &&
           boost::beast::iequals(text::Trim(std::string(header[http::field::transfer_encoding])), "chunked");
}

// One request and its answer. The connection lives as long as an operation on its socket is pending, and is listed
// among the open ones until its socket closes.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpServer::Handler& handler, const HttpServer::BodyLimit& bodyLimit,
               const HttpServer::Limits& limits, ConnectionList& open)
        : _socket(std::move(socket)),
          _deadline(_socket.get_executor()),
          _handler(handler),
          _bodyLimit(bodyLimit),
          _limits(limits),
          _open(open),
          _place(open.insert(open.end(), this)) {
        ErrorCode error;
        const tcp::endpoint remote = _socket.remote_endpoint(error);
        if (!error) _address = remote.address();
        _parser.body_limit(HttpServer::MaxBodyBytes);  // narrowed to the route's once the header names it
    }

    ~Connection() {
        if (_place != _open.end()) _open.erase(_place);
    }

    // Whether it could be closed without cutting off an answer on its way.
    bool CanMakeRoom() const { return _stage != Stage::Writing; }
    // The same, for a connection that has had its time: one just made most likely holds a request that waits only
    // for this thread.
    bool CanMakeRoomAt(Clock::time_point now, std::chrono::milliseconds grace) const {
        return CanMakeRoom() && now - _accepted >= grace;
    }
    const asio::ip::address& Address() const { return _address; }

    void Start() {
        ExpireAt(Clock::now() + _limits.headerDeadline);
        http::async_read_header(_socket, _buffer, _parser, Then(&Connection::OnHeader));
    }

    // Pending operations end with an error, and the connection goes with the last of them.
    void Close() {
        if (_place == _open.end()) return;
        _open.erase(_place);
        _place = _open.end();
        ErrorCode ignored;
        _deadline.cancel();
        _socket.close(ignored);
    }

private:
    using Step = void (Connection::*)(ErrorCode);
    enum class Stage { Reading, Writing, Draining };

    std::function<void(ErrorCode, std::size_t)> Then(Step step) {
        return [self = shared_from_this(), step](ErrorCode error, std::size_t) { (*self.*step)(error); };
    }

    void ExpireAt(Clock::time_point moment) {
        _deadline.expires_at(moment);
        _deadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            if (!error && self) self->Close();
        });
    }

    void OnHeader(ErrorCode error) {
        if (error) return Refuse(error);
        ExpireAt(_accepted + _limits.lifetime);
        const auto& header = _parser.get();
        const std::optional<HttpMethod> method = MethodOf(header.method());
        if (!method) return Send(ServerResponse::Text(405, "Not allowed"));
        _target = Url::ParseTarget(std::string(header.target()));
        if (!_target || !HasKnownTransferCoding(_parser)) return Send(ServerResponse::Text(400, "Bad request"));
        _method = *method;

        const std::size_t limit = std::min(_bodyLimit(_method, _target->path), HttpServer::MaxBodyBytes);
        if (_parser.content_length().value_or(0) > limit) return Send(ServerResponse::Text(413, "Too large"));
        _parser.body_limit(limit);
        if (!boost::beast::iequals(header[http::field::expect], "100-continue")) return ReadBody({});
        _response.result(http::status::continue_);
        _stage = Stage::Writing;
        http::async_write(_socket, _response, Then(&Connection::ReadBody));
    }

    void ReadBody(ErrorCode error) {
        _stage = Stage::Reading;
        if (!error) http::async_read(_socket, _buffer, _parser, Then(&Connection::OnRequest));
    }

    void OnRequest(ErrorCode error) {
        if (error) return Refuse(error);
        http::request<http::string_body> message = _parser.release();
        ServerRequest request{_method, std::move(*_target), {}, std::move(message.body())};
        for (const auto& field : message) {
            request.headers.emplace_back(text::ToLower(std::string(field.name_string())), std::string(field.value()));
        }
        if (std::optional<ServerResponse> response = _handler(request)) Send(std::move(*response));
    }

    void Refuse(ErrorCode error) {
        if (error == http::error::end_of_stream || error == asio::error::operation_aborted) return;
        const bool tooLarge = error == http::error::body_limit;
        Send(tooLarge ? ServerResponse::Text(413, "Too large") : ServerResponse::Text(400, "Bad request"));
    }

    void Send(ServerResponse response) {
        if (response.takeOver) return HandOver(response.takeOver);
        _response = {};
        _response.result(static_cast<unsigned>(response.status));
        _response.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers) _response.insert(name, value);
        _response.body() = std::move(response.body);
        _response.keep_alive(false);
        _response.prepare_payload();
        _stage = Stage::Writing;
        http::async_write(_socket, _response, Then(&Connection::OnSent));
    }

    // Bytes the peer sent past the request would be lost: a WebSocket's peer waits for the answer first.
    void HandOver(const std::function<void(int)>& takeOver) {
        ErrorCode ignored;
        _deadline.cancel();
        if (_buffer.size() != 0) {
            _socket.close(ignored);
            return;
        }
        const int socket = _socket.release(ignored);
        if (!ignored) takeOver(socket);
    }

    void OnSent(ErrorCode error) {
        if (!error) _socket.shutdown(tcp::socket::shutdown_send, error);
        _stage = Stage::Draining;
        Drain(error);
    }

    // Closing with unread input would reset the connection, and the peer could lose the answer.
    void Drain(ErrorCode error) {
        if (!error) _socket.async_read_some(asio::buffer(_discarded), Then(&Connection::Drain));
    }

    tcp::socket _socket;
    asio::steady_timer _deadline;
    const HttpServer::Handler& _handler;
    const HttpServer::BodyLimit& _bodyLimit;
    const HttpServer::Limits& _limits;
    ConnectionList& _open;
    ConnectionList::iterator _place;
    asio::ip::address _address;
    Clock::time_point _accepted = Clock::now();
    Stage _stage = Stage::Reading;
    HttpMethod _method = HttpMethod::Get;
    std::optional<Url> _target;
    boost::beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    http::response<http::string_body> _response;
    std::array<char, 16 * 1024> _discarded{};
};

}  // namespace

struct HttpServer::Listener {
    Listener(int port, Limits limits)
        : limits(limits),
          acceptor(context, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}),
          boundPort(acceptor.local_endpoint().port()) {}

    // While the server is full, a new peer waits in the queue of the listening socket.
    void Accept() {
        if (open.size() >= std::max<std::size_t>(limits.maxConnections, 1)) {
            const auto oldest = std::ranges::find_if(open, [now = Clock::now(), this](const Connection* connection) {
                return connection->CanMakeRoomAt(now, limits.makeRoomAfter);
            });
            if (oldest == open.end()) return AcceptAt(Clock::now() + RoomCheckInterval);
            (*oldest)->Close();
        }
        acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            // Out of file descriptors, most likely: trying again at once would only spin.
            if (error) return AcceptAt(Clock::now() + AcceptRetryDelay);
            const auto connection = std::make_shared<Connection>(std::move(socket), handler, bodyLimit, limits, open);
            MakeRoomFrom(connection->Address());
            connection->Start();
            Accept();
        });
    }

    // The newest connection is listed last, and is never the one that goes.
    void MakeRoomFrom(const asio::ip::address& address) {
        std::size_t fromThere = 0;
        Connection* oldest = nullptr;
        for (auto connection = open.begin(); connection != std::prev(open.end()); ++connection) {
            if ((*connection)->Address() != address) continue;
            ++fromThere;
            if (!oldest && (*connection)->CanMakeRoom()) oldest = *connection;
        }
        if (fromThere >= std::max<std::size_t>(limits.maxConnectionsPerAddress, 1) && oldest) oldest->Close();
    }

    void AcceptAt(Clock::time_point moment) {
        retry.expires_at(moment);
        retry.async_wait([this](ErrorCode) { Accept(); });
    }

    // The connections refer to these, so they go after the context, which holds the connections.
    Handler handler;
    BodyLimit bodyLimit;
    Limits limits;
    ConnectionList open;
    asio::io_context context{1};
    asio::steady_timer retry{context};
    tcp::acceptor acceptor;
    int boundPort;
    std::thread thread;
};

HttpServer::HttpServer(int port, Limits limits) : _listener(std::make_unique<Listener>(port, limits)) {}

HttpServer::~HttpServer() {
    _listener->context.stop();
    if (_listener->thread.joinable()) _listener->thread.join();
}

int HttpServer::Port() const {
    return _listener->boundPort;
}

void HttpServer::Start(Handler handler, BodyLimit bodyLimit) {
    _listener->handler = std::move(handler);
    _listener->bodyLimit =
        bodyLimit ? std::move(bodyLimit) : [](HttpMethod, const std::string&) { return MaxBodyBytes; };
    _listener->Accept();
    _listener->thread = std::thread([this] { _listener->context.run(); });
}

}  // namespace tandix::backend
