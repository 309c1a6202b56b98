/*
 * Builds the HTTP requests to the backend, signs them and checks what comes back, and reports
 * changes of connectivity. Post takes the host, time-outs, proof and extra headers from the
 * endpoint's options, then passes the answer to its handler. CheckResponseValid and
 * IsSignatureValid are the tests such a handler applies. The time-outs, user id, session token and
 * server clock belong to other controllers, which must exist before a request is made.
 */
#include "player/network/NetworkController.h"

#include <iomanip>
#include <sstream>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/json/Value.h"
#include "platform/net/Http.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/Connectivity.h"
#include "platform/storage/Settings.h"
#include "player/integrity/HashStringHelper.h"
#include "player/network/wire/Endpoints.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float ShortConnectTimeout = 4;  // seconds
constexpr float ShortTimeout = 5;

std::optional<DateTime> ParseHttpDate(const std::string& text) {
    constexpr const char* Pattern = "%a, %d %b %Y %H:%M:%S GMT";
    std::istringstream stream(text);
    // Month and weekday names in HTTP dates are English, so the parse must not follow the global
    // locale.
    stream.imbue(std::locale::classic());
    std::tm parts{};
    if (!(stream >> std::get_time(&parts, Pattern))) return std::nullopt;
    // std::tm counts years from 1900 and months from 0: 94 and 10 stand for November 1994.
    const DateTime date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                        parts.tm_hour,        parts.tm_min,     parts.tm_sec};
    // The stream lets 31 February, a wrong weekday and trailing text pass; writing the date back does not.
    if (FormatDate(DateTime::FromUnix(date.ToUnix()), Pattern) != text) return std::nullopt;
    return date;
}

}  // namespace

void NetworkController::Init() {
    // Read before subscribing, so a first report that matches the present state raises nothing.
    _currentNetworkConnectionState = IsNetworkConnected();
    Service<Connectivity>().OnStatusChanged.Add(this, [this](ConnectivityStatus status) {
        const bool isConnected = status == ConnectivityStatus::NetVerified;
        // Several statuses count as not connected; moving between them raises no event.
        if (std::exchange(_currentNetworkConnectionState, isConnected) != isConnected) {
            OnNetworkConnectivityChanged(isConnected);
        }
    });
}

bool NetworkController::IsNetworkConnected() const {
    return Service<Connectivity>().Status() == ConnectivityStatus::NetVerified;
}

HttpRequest NetworkController::NewRequest(HttpMethod method, std::string url) {
    const ConfigController& config = *Controllers().ConfigController;
    // The configured time-outs are only the starting values; Post replaces both for endpoints with
    // short ones.
    return {.method = method,
            .url = std::move(url),
            .connectTimeout = static_cast<float>(config.ConnectionTimeout),
            .timeout = static_cast<float>(config.Timeout)};
}

void NetworkController::Post(std::string_view path, const EndpointOptions& options, std::string body,
                             const std::string& salt, AnswerHandler onAnswer) {
    using Proof = EndpointOptions::Proof;
    const char* hostSetting = options.host == EndpointOptions::Host::Payment ? "paymentHost" : "backendHost";
    HttpRequest request = NewRequest(HttpMethod::Post, Settings::GetString(hostSetting) + std::string(path));
    if (options.shortTimeouts) {
        request.connectTimeout = ShortConnectTimeout;
        request.timeout = ShortTimeout;
    }
    request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");

    const UserController& user = *Controllers().UserController;
    // The signature covers the exact text that is sent, so the body must not change after this
    // point.
    if (options.proof != Proof::AdminKey) AddHashToRequest(request, body, salt);
    if (options.proof == Proof::SignatureAndSession) request.cookies.emplace_back(SessionCookie, user.Token);
    if (options.namesSync) request.headers.emplace_back(SyncIdHeader, UserController::GetSyncId());
    if (options.proof != Proof::AdminKey) {
        _logController.Log(fmt::format("Sending request: {}", path));
    } else {
        // The designers' tool sees what it sent, but the admin key stays out of every log.
        std::optional<json::Value> shown = json::Parse(body);
        // A body that does not parse is logged as empty text, because the key could not be taken
        // out of it.
        if (shown) shown->Remove("key");
        _logController.Log(fmt::format("Sending request: {} {}", path, shown ? json::Write(*shown) : ""));
    }
    // Moved only now, as signing and logging above still read it.
    request.body = std::move(body);

    Http::Send(std::move(request), {this, [logPrefix = options.logPrefix, onAnswer](const HttpResponse& response) {
                                        // Logged ahead of the handler, so an answer that later
                                        // fails the handler's checks is on record too.
                                        if (!logPrefix.empty() && response.IsAnswered())
                                            LogToSupport(std::string(logPrefix) + response.body);
                                        onAnswer(response);
                                    }});
}

void NetworkController::AddHashToRequest(HttpRequest& request, const std::string& data, const std::string& salt) {
    const std::string userId = Controllers().UserController->GetUserId();
    // With salt "12" and user id "u7" the hash is salted with "12u7". IsSignatureValid joins them
    // in the same order.
    request.headers.emplace_back(SignatureHeader, HashStringHelper::GetSha256Hash(data, salt + userId));
}

bool NetworkController::CheckResponseValid(const HttpResponse& response) {
    // Without a date header, or with one that does not parse, the server clock keeps its value;
    // only the second case is logged.
    if (const std::optional<std::string> header = response.Header("date")) {
        if (const std::optional<DateTime> date = ParseHttpDate(*header)) {
            Controllers().TimeController->SetServerTimestamp(TimeController::DateTimeToTimeStamp(*date));
        } else {
            const std::string line = fmt::format("Parse DateTime exception {} The text is not an HTTP date.", *header);
            Log::Warning("{}", line);
            LogToSupport(line);
        }
    }
    // Just status 200 with a body counts. A 204, or a 200 with no text, makes Reader deliver a
    // default record.
    return response.status == 200 && !response.body.empty();
}

bool NetworkController::IsSignatureValid(const HttpResponse& response, const std::string& salt) const {
    const std::optional<std::string> signature = response.Header(SignatureHeader);
    // Taken when the answer arrives, not remembered from when the request was sent.
    const std::string userId = Controllers().UserController->GetUserId();
    // A missing header fails before it is dereferenced. The hash runs over the body as received,
    // since writing the parsed record again could give different text.
    return signature && HashStringHelper::VerifySha256Hash(response.body, salt + userId, *signature);
}

void NetworkController::LogToSupport(const std::string& line) {
    Controllers().SupportLogController->Log(line, "NetworkController");
}

}  // namespace tandix
