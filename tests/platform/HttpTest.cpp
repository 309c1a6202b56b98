/*
 * Tests Http against a small loopback server and Url on its own. A request built by
 * CannedServer::Post goes to Http::Send, the server thread records its raw bytes and answers, and
 * Http::WaitForLoopback lets the exchange end. The completion then runs inside StepFrames, so a
 * test has to step frames before it looks at a result. What the server received is shared between
 * its thread and the test under a mutex.
 */
#include "platform/net/Http.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using testing::HasSubstr;

// The server looks for this mark instead of parsing lengths, so a request has to end with it to be
// answered promptly.
constexpr std::string_view Body = "<end>";
// The header appears twice in different letter case, so that a lookup shows both that case is
// ignored and that the first value wins.
constexpr const char* Answer = "HTTP/1.1 201 Created\r\nHash: a\r\nhash: b\r\nContent-Length: 2\r\n\r\nok";

/// Reads each request up to the end of `Body`, sends fixed bytes and hangs up. With no bytes, it never answers.
class CannedServer {
public:
    explicit CannedServer(std::string answer) : _answer(std::move(answer)) {
        // The port is left at zero, so the kernel picks a free one and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 8);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        // The thread starts last, when the socket listens. Without it the kernel still accepts
        // connections into the backlog, so a client connects and then hears nothing.
        if (!_answer.empty()) _thread = std::thread(&CannedServer::Serve, this);
    }
    ~CannedServer() {
        // Shutting the socket down makes the blocked accept fail, which ends the loop in Serve.
        // Closing comes after the join, so the thread never uses a descriptor number that may
        // already belong to something else.
        shutdown(_listener, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        close(_listener);
    }

    HttpRequest Post(std::string_view path = "/", std::string_view host = "127.0.0.1") const {
        return {.method = HttpMethod::Post,
                .url = fmt::format("http://{}:{}{}", host, _port, path),
                .body = std::string(Body)};
    }

    std::string Received() {
        const std::scoped_lock lock(_mutex);
        return _received;
    }

private:
    void Serve() {
        for (int client = 0; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            for (char c = 0; !request.ends_with(Body) && read(client, &c, 1) == 1;) request += c;
            const std::scoped_lock lock(_mutex);
            // The request is recorded before the answer goes out, so a test that has its response
            // finds the whole request in Received().
            _received += request;
            // MSG_NOSIGNAL keeps a client that has already hung up from killing the test process
            // with SIGPIPE.
            send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
        }
    }

    std::string _answer;
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::mutex _mutex;
    std::string _received;
    std::thread _thread;
};

class HttpTest : public EngineTest {
protected:
    /// Also checks that the completion is called once, and only inside a frame.
    HttpResponse Exchange(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        const Object owner;
        Http::Send(request, {&owner, [&](const HttpResponse& response) { responses.push_back(response); }});
        Http::WaitForLoopback();
        // The network part is over here, so an empty list shows that the completion was held back
        // for a frame. Stepping three frames rather than one would expose a second call.
        EXPECT_TRUE(responses.empty());
        StepFrames(3);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }
};

TEST_F(HttpTest, SendsAsGivenPastAnyProxyAndTellsObservers) {
    CannedServer server(Answer);
    HttpExchange seen;
    Http::OnExchange().Add({Unowned, [&](const HttpExchange& exchange) { seen = exchange; }});
    // The double slash and the %20 must reach the server unchanged, neither merged nor decoded.
    HttpRequest request = server.Post("//app/sync?a=%20");
    request.headers = {{"Hash", "abc"}};
    request.cookies = {{"__session", ""}, {"b", "2"}};

    // Sent through this proxy address, the request would not reach the server, so the answer shows
    // that the variable is ignored. It is removed at once to leave later tests alone.
    setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    const HttpResponse response = Exchange(request);
    unsetenv("ALL_PROXY");

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "ok");
    EXPECT_EQ(response.Header("HASH"), "a");
    EXPECT_THAT(server.Received(), HasSubstr("POST //app/sync?a=%20 HTTP/1.1\r\n"));
    EXPECT_THAT(server.Received(), HasSubstr("\r\nhash: abc\r\ncookie: __session=; b=2\r\n"));
    EXPECT_EQ(seen.path, "//app/sync?a=%20");
    EXPECT_EQ(seen.body, Body);
    EXPECT_EQ(seen.response.body, "ok");
}

TEST_F(HttpTest, ARequestWhoseOwnerIsDestroyedGoesOutButCallsNobody) {
    CannedServer server(Answer);
    auto owner = std::make_unique<Object>();
    int calls = 0;
    // Both requests share this completion, and its first call destroys the owner. The second must
    // then be dropped, though its request went out and no longer counts as pending.
    const Callback<const HttpResponse&> completion(owner.get(), [&] {
        ++calls;
        owner.reset();
    });
    Http::Send(server.Post("/first"), completion);
    Http::Send(server.Post("/second"), completion);
    Http::WaitForLoopback();
    StepFrames();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_THAT(server.Received(), HasSubstr("/second"));
}

TEST_F(HttpTest, ARetryFromACompletionWaitsForTheNextFrame) {
    int attempts = 0;
    Callback<const HttpResponse&> retry;
    // The lambda captures the variable by reference, so it sends the very callback it is stored
    // in. Were a failed request completed in the same frame, three frames would give more than
    // three attempts.
    retry = {Unowned, [&] {
                 ++attempts;
                 Http::Send({.url = "nowhere"}, retry);
             }};
    Http::Send({.url = "nowhere"}, retry);
    StepFrames(3);
    EXPECT_EQ(attempts, 3);
}

TEST_F(HttpTest, SilenceAndHalfAnAnswerAreNoAnswer) {
    const CannedServer silent("");
    HttpRequest request = silent.Post();
    request.timeout = 0.05f;
    EXPECT_TRUE(Exchange(request).timedOut);

    // Promises 9 bytes and sends 4 before hanging up. The partial body must not reach the caller.
    const CannedServer cut("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    const HttpResponse response = Exchange(cut.Post());
    EXPECT_FALSE(response.IsAnswered());
    EXPECT_EQ(response.body, "");

    // This request is still waiting when the engine restarts, and its completion must not run.
    Http::Send(silent.Post(), [] { FAIL(); });
    RestartEngine();
}

TEST_F(HttpTest, UnsafeAndOfflineRequestsNeverLeave) {
    CannedServer server(Answer);
    HttpRequest injected = server.Post();
    // Sent as it stands, the line break would end the cookie line and add a header of its own.
    injected.cookies = {{"a", "b\r\nadmin: 1"}};
    for (const HttpRequest& request : {injected, server.Post("/", "0.0.0.0"), HttpRequest{.url = "file:///etc/passwd"}})
        EXPECT_FALSE(Exchange(request).IsAnswered()) << request.url;

    Device::SetOnline(false);
    EXPECT_FALSE(Exchange(server.Post()).IsAnswered());
    EXPECT_EQ(server.Received(), "");
}

TEST(Url, ParsesLinksAndRequestTargets) {
    // Parameters are split before they are unescaped, so the %26 in "1%262" becomes part of the
    // value "1&2" instead of starting a new one. A plus sign stays a plus sign.
    const Url link = Url::Parse("Tandix://Gift:81/a%20b?id=1%262&flag&sum=a+b#top").value();
    EXPECT_EQ(link.scheme + " " + link.host + " " + link.path + " " + link.fragment, "tandix gift /a b top");
    EXPECT_EQ(link.port, 81);
    EXPECT_EQ(link.parameters, (Url::Parameters{{"id", "1&2"}, {"flag", ""}, {"sum", "a+b"}}));
    // As a request target, the leading double slash belongs to the path and does not introduce a
    // host.
    EXPECT_EQ(Url::ParseTarget("//app/sync?a=1").value().path, "//app/sync");
    EXPECT_EQ(Url::BuildQuery({{"k", "é +/~"}}), "k=%C3%A9%20%2B%2F~");
    // Broken escapes stay as written, while %41 becomes A.
    EXPECT_EQ(Url::Unescape("%zz%41%4"), "%zzA%4");
    for (const char* text : {"", "no scheme", "http://h:99999/", "http://127.0.0.1%00.h/", "http://127.0.0.1\\@h/"})
        EXPECT_FALSE(Url::Parse(text)) << text;
}

TEST(Url, LookalikesAreNotLoopback) {
    for (const char* text : {"http://127.0.0.9:1", "http://LOCALHOST", "http://[::1]/"})
        EXPECT_TRUE(Url::Parse(text).value().IsLoopback()) << text;
    // In two of these the loopback name is merely user information before the @. An address that
    // Parse refuses counts as not loopback through value_or.
    for (const char* text :
         {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://127.0.0.1:80@example.com",
          "http://127.0.0.1:80.example.com", "http://127.0.0.1000", "http://128.0.0.1"})
        EXPECT_FALSE(Url::Parse(text).value_or(Url()).IsLoopback()) << text;
}

}  // namespace
}  // namespace tandix
