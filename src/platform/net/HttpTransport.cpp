/*
 * Drives HTTP requests through one libcurl multi handle, on the caller's thread. Start checks a
 * request, stores it as a Transfer and adds its easy handle; Advance lets the library do what it
 * can and calls Finish for each handle that is done. A null handle marks a transfer as ended,
 * which is how TakeFinished picks what to hand over, refused requests included. Transfers are
 * moved on only by Start, TakeFinished and WaitForLoopback, so one of them has to be called
 * regularly.
 */
#include "platform/net/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "platform/net/Url.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

constexpr std::size_t MaxAnswerBytes = 32 << 20;
// Also keeps the largest float, which Http::WaitForLoopback passes, within the range of a long.
constexpr float MaxTimeoutSeconds = 3600;
constexpr int PollMilliseconds = 50;

/// Never 0, which would mean no time-out at all.
long ToMilliseconds(float seconds) {
    // 15 gives 15000; zero, a negative time and NaN all give 1.
    return seconds > 0.001f ? static_cast<long>(std::min(seconds, MaxTimeoutSeconds) * 1000) : 1;
}

// The cookies a=1 and b=2 become one header, "a=1; b=2".
HttpHeaders HeadersOf(const HttpRequest& request) {
    HttpHeaders headers;
    for (const auto& [name, value] : request.headers) headers.emplace_back(text::ToLower(name), value);
    std::vector<std::string> cookies;
    for (const auto& [name, value] : request.cookies) cookies.push_back(name + "=" + value);
    if (!cookies.empty()) headers.emplace_back("cookie", text::Join(cookies, "; "));
    return headers;
}

// A line break inside a name or value would end the header early and turn the rest into a line of
// its own.
bool HasLineBreak(const HttpHeaders::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = static_cast<HttpResponse*>(target)->body;
    // Returning less than `size` makes the library fail the transfer, and Finish then discards the
    // part already stored.
    if (body.size() + size > MaxAnswerBytes) return 0;
    body.append(data, size);
    return size;
}

// Runs once for each line, the status line and the closing blank one included. The blank line has
// no colon and is skipped. The data is not null-terminated, hence the explicit length.
std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* target) {
    HttpHeaders& headers = static_cast<HttpResponse*>(target)->headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/"))
        headers.clear();  // those of an interim answer
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.emplace_back(text::ToLower(line.substr(0, colon)), text::Trim(line.substr(colon + 1)));
    return size;
}

}  // namespace

// The library keeps pointers to the response and the body in here, so a Transfer must not move
// while under way; the map therefore holds it by unique_ptr.
struct HttpTransport::Transfer {
    HttpExchange exchange;
    bool isLoopback = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines{nullptr, curl_slist_free_all};
    // Declared after headerLines so that it is destroyed first, as the handle still refers to that
    // list.
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};  // null unless under way

    void AddHeaderLine(const std::string& line) {
        // Appending returns the head of the list, and appending to null starts a new one.
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    }

    void Configure(const HttpRequest& request) {
        // "name;" sends an empty value, and "name:" leaves out a header of the library's own.
        for (const auto& [name, value] : exchange.headers)
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        AddHeaderLine("Expect:");

        handle.reset(curl_easy_init());
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, exchange.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());
        // Keeps the library from using signals for its time-outs, which does not go well with
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(request.connectTimeout));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ToMilliseconds(request.timeout));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReceiveBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange.response);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange.response);
        if (isLoopback) curl_easy_setopt(curl, CURLOPT_PROXY, "");
        if (request.method == HttpMethod::Post) {
            // With the size given, the body may hold null bytes. The library does not copy it, so
            // it has to stay in `exchange` until the end.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, exchange.body.data());
            // When a reused connection drops, the library silently sends the request again.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        }
    }

    void Finish(CURLcode result) {
        HttpResponse& response = exchange.response;
        // An answer such as 404 also counts as CURLE_OK here: it gets its status and no error.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
        } else {
            response = {};  // half an answer is none
            response.error = curl_easy_strerror(result);
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        }
        // Marks the transfer as ended, so it must come after the status has been read from the
        // handle.
        handle.reset();
    }
};

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    // The library wants easy handles removed from the multi handle before either is cleaned up.
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->handle) curl_multi_remove_handle(_multi, transfer->handle.get());
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

HttpTransport::Id HttpTransport::Start(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    if (!url || !url->IsWeb()) return Refuse(request, "not a web address");
    if (url->scheme != "https" && !url->IsLoopback()) return Refuse(request, "a host outside loopback needs HTTPS");
    // Checks the headers as they will be sent, so cookies are covered too.
    if (std::ranges::any_of(HeadersOf(request), HasLineBreak)) return Refuse(request, "a header holds a line break");

    Transfer& transfer = Add(request);
    transfer.isLoopback = url->IsLoopback();
    transfer.Configure(request);
    // A request that cannot be added ends at once and still comes out of TakeFinished.
    if (curl_multi_add_handle(_multi, transfer.handle.get()) != CURLM_OK) transfer.Finish(CURLE_FAILED_INIT);
    Advance();
    return _lastId;
}

HttpTransport::Id HttpTransport::Refuse(const HttpRequest& request, std::string reason) {
    // No handle is ever made, so the next TakeFinished already hands it over, with status 0.
    Add(request).exchange.response.error = std::move(reason);
    return _lastId;
}

std::vector<HttpTransport::Finished> HttpTransport::TakeFinished() {
    if (_transfers.empty()) return {};
    Advance();
    std::vector<Finished> finished;
    for (const auto& [id, transfer] : _transfers) {
        if (!transfer->handle) finished.push_back({id, std::move(transfer->exchange)});
    }
    // Erased in a second pass, since erasing inside the loop above would break its iterator.
    for (const Finished& entry : finished) _transfers.erase(entry.id);
    return finished;
}

void HttpTransport::WaitForLoopback(float maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ToMilliseconds(maxSeconds));
    while (IsLoopbackBusy() && std::chrono::steady_clock::now() < deadline) {
        // Returns early when there is traffic, so the limit only bounds how late the deadline is
        // noticed. Ended transfers stay for TakeFinished.
        curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
        Advance();
    }
}

HttpTransport::Transfer& HttpTransport::Add(const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    HttpExchange& exchange = transfer->exchange;
    exchange.method = request.method;
    exchange.url = request.url;
    // An address that cannot be parsed leaves the path empty, and the refused exchange still shows
    // its url.
    if (const auto url = Url::Parse(request.url))
        exchange.path = url->query.empty() ? url->path : url->path + "?" + url->query;
    exchange.headers = HeadersOf(request);
    exchange.body = request.body;
    return *(_transfers[++_lastId] = std::move(transfer));
}

void HttpTransport::Advance() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* handle = message->easy_handle;
        // Copied out first, because the message does not survive the removal of its handle.
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(_multi, handle);
        for (const auto& [id, transfer] : _transfers) {
            if (transfer->handle.get() == handle) transfer->Finish(result);
        }
    }
}

bool HttpTransport::IsLoopbackBusy() const {
    return std::ranges::any_of(_transfers,
                               [](const auto& entry) { return entry.second->isLoopback && entry.second->handle; });
}

}  // namespace tandix
