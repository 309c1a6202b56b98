#include "local/backend/frame/HttpServer.h"

#include <array>
#include <chrono>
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

constexpr std::chrono::seconds ConnectionLifetime{30};
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

// One request and its answer. The connection lives as long as an operation on its socket is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const HttpServer::Handler& handler)
        : _socket(std::move(socket)), _deadline(_socket.get_executor()), _handler(handler) {
        _parser.body_limit(HttpServer::MaxBodyBytes);
    }

    void Start() {
        _deadline.expires_after(ConnectionLifetime);
        _deadline.async_wait([weak = weak_from_this()](ErrorCode error) {
            if (const auto self = weak.lock()) self->_socket.close(error);
        });
        http::async_read_header(_socket, _buffer, _parser, Then(&Connection::OnHeader));
    }

private:
    using Step = void (Connection::*)(ErrorCode);

    std::function<void(ErrorCode, std::size_t)> Then(Step step) {
        return [self = shared_from_this(), step](ErrorCode error, std::size_t) { (*self.*step)(error); };
    }

    void OnHeader(ErrorCode error) {
        if (error) return Refuse(error);
        if (!boost::beast::iequals(_parser.get()[http::field::expect], "100-continue")) return ReadBody({});
        _response.result(http::status::continue_);
        http::async_write(_socket, _response, Then(&Connection::ReadBody));
    }

    void ReadBody(ErrorCode error) {
        if (!error) http::async_read(_socket, _buffer, _parser, Then(&Connection::OnRequest));
    }

    void OnRequest(ErrorCode error) {
        if (error) return Refuse(error);
        http::request<http::string_body> message = _parser.release();
        const bool isPost = message.method() == http::verb::post;
        if (!isPost && message.method() != http::verb::get) return Send(ServerResponse::Text(405, "Not allowed"));
        std::optional<Url> target = Url::ParseTarget(std::string(message.target()));
        if (!target) return Send(ServerResponse::Text(400, "Bad request"));

        ServerRequest request{
            isPost ? HttpMethod::Post : HttpMethod::Get, std::move(*target), {}, std::move(message.body())};
        for (const auto& field : message) {
            request.headers.emplace_back(text::ToLower(std::string(field.name_string())), std::string(field.value()));
        }
        if (std::optional<ServerResponse> response = _handler(request)) Send(std::move(*response));
    }

    void Refuse(ErrorCode error) {
        if (error == http::error::end_of_stream) return;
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
        Drain(error);
    }

    // Closing with unread input would reset the connection, and the peer could lose the answer.
    void Drain(ErrorCode error) {
        if (!error) _socket.async_read_some(asio::buffer(_discarded), Then(&Connection::Drain));
    }

    tcp::socket _socket;
    asio::steady_timer _deadline;
    const HttpServer::Handler& _handler;
    boost::beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    http::response<http::string_body> _response;
    std::array<char, 16 * 1024> _discarded{};
};

}  // namespace

struct HttpServer::Listener {
    explicit Listener(int port)
        : acceptor(context, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}),
          boundPort(acceptor.local_endpoint().port()) {}

    void Accept() {
        acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            if (error) return AcceptLater();
            std::make_shared<Connection>(std::move(socket), handler)->Start();
            Accept();
        });
    }

    // Out of file descriptors, most likely: trying again at once would only spin.
    void AcceptLater() {
        retry.expires_after(AcceptRetryDelay);
        retry.async_wait([this](ErrorCode) { Accept(); });
    }

    Handler handler;
    asio::io_context context{1};
    asio::steady_timer retry{context};
    tcp::acceptor acceptor;
    int boundPort;
    std::thread thread;
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>(port)) {}

HttpServer::~HttpServer() {
    _listener->context.stop();
    if (_listener->thread.joinable()) _listener->thread.join();
}

int HttpServer::Port() const {
    return _listener->boundPort;
}

void HttpServer::Start(Handler handler) {
    _listener->handler = std::move(handler);
    _listener->Accept();
    _listener->thread = std::thread([this] { _listener->context.run(); });
}

}  // namespace tandix::backend
