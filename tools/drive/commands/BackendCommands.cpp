/*
 * Commands that steer the game's own backend and show what was exchanged with it. `fault`,
 * `backend` and `model` change how the server answers, and except for `backend stop` they first
 * wait for the loopback, so that requests already sent are answered under the old rules.
 * Separately, a launch hook logs HTTP exchanges, which `requests` hands over and clears. The
 * commands that need the server throw when the game runs without it.
 */
#include <map>
#include <utility>

#include "core/ControllerManager.h"
#include "drive/Command.h"
#include "local/backend/IdentityProtocol.h"
#include "local/backend/LocalBackend.h"
#include "platform/net/Http.h"
#include "platform/runtime/Global.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ModelServices.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using backend::Fault;

constexpr const char* ModelAnswersSetting = "localModelAnswers";

// Reads the fault's name and, for two kinds, one number after it: `code 7` gives kind Code with
// code 7, and `late 2.5` gives kind Late with 2.5 seconds. For the other kinds nothing after the
// name is read.
Fault ReadFault(Arguments& arguments) {
    const std::map<std::string, Fault::Kind> kinds = {
        {"off", Fault::Kind::None},        {"drop", Fault::Kind::Drop},       {"500", Fault::Kind::ServerError},
        {"garbage", Fault::Kind::Garbage}, {"badhash", Fault::Kind::BadHash}, {"code", Fault::Kind::Code},
        {"unheard", Fault::Kind::Unheard}, {"late", Fault::Kind::Late},
    };
    const std::string name = arguments.Word();
    const auto kind = kinds.find(name);
    if (kind == kinds.end()) throw DriverError("unknown fault: " + name);
    Fault fault{kind->second};
    if (fault.kind == Fault::Kind::Code) fault.code = arguments.Int();
    if (fault.kind == Fault::Kind::Late) {
        fault.seconds = static_cast<float>(arguments.Number());
        // Written as a negation so that NaN, for which the comparison is false, is refused along
        // with negative numbers.
        if (!(fault.seconds >= 0)) throw DriverError("a late answer needs seconds of 0 or more");
    }
    return fault;
}

const Command FaultCommand("fault", [](Driver&, Arguments& arguments, json::Value&) {
    auto* server = FindGlobal<backend::LocalBackend>();
    if (!server) throw DriverError("the game is not using its own backend");
    const std::string path = arguments.Word();
    // Read before the wait and before the server is touched, so an unknown name leaves the earlier
    // fault in force.
    const Fault fault = ReadFault(arguments);
    Http::WaitForLoopback();  // what was sent before this command is answered as before
    server->SetFault(path, fault);
});

const char* MethodName(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : "GET";
}

// Grows with each recorded exchange until `requests` empties it.
struct RequestLog {
    json::Value entries = json::Value::Array();
};

void Record(const HttpExchange& exchange) {
    // Identity traffic is kept out of the log, so a script finds only the game's other requests in
    // it.
    if (exchange.path.starts_with(identity::PathPrefix)) return;
    json::Value headers = json::Value::Object();
    for (const auto& [name, value] : exchange.headers) headers.Set(name, value);
    // A header the answer repeats is given once, its values joined as a comma-separated list.
    json::Value answerHeaders = json::Value::Object();
    for (const auto& [name, value] : exchange.response.headers) {
        // Null for the first header of a name, whose value is then stored as it is. A second one
        // is appended: `a` followed by `b` becomes `a, b`.
        const json::Value* earlier = answerHeaders.Find(name);
        answerHeaders.Set(name, earlier ? earlier->AsText() + ", " + value : value);
    }
    Global<RequestLog>().entries.Add(json::Value::Object({{"method", MethodName(exchange.method)},
                                                          {"path", exchange.path},
                                                          {"headers", headers},
                                                          {"body", exchange.body},
                                                          {"status", exchange.response.status},
                                                          {"answerHeaders", answerHeaders},
                                                          {"answer", exchange.response.body}}));
}

const LaunchHook RecordRequests([](Driver&) { Http::OnExchange().Add({Unowned, Record}); });

const Command RequestsCommand("requests", [](Driver&, Arguments&, json::Value& answer) {
    // Swapping in an empty array means that no exchange is reported by two calls.
    answer.Set("requests", std::exchange(Global<RequestLog>().entries, json::Value::Array()));
});

// Throws instead of returning null, so callers can use the reference without a check.
backend::LocalBackend& OwnBackend() {
    auto* server = FindGlobal<backend::LocalBackend>();
    if (!server) throw DriverError("the game is not using its own backend");
    return *server;
}

// Takes all that is left of the line, so the JSON may contain spaces but has to be the last
// argument.
json::Value ReadJson(Arguments& arguments) {
    const std::string text = arguments.Rest();
    auto value = json::Parse(text);
    if (!value) throw DriverError("not JSON: " + text);
    return std::move(*value);
}

/// `backend player POINTER JSON`, `backend clock S`, `backend stop`, `backend start`
const Command BackendCommand("backend", [](Driver& driver, Arguments& arguments, json::Value&) {
    backend::LocalBackend& server = OwnBackend();
    const std::string what = arguments.Word();
    if (what == "stop") return server.Stop();  // in the middle of whatever it was doing
    Http::WaitForLoopback();                   // what was sent before this command is answered as before
    if (what == "start") {
        server.Start();
    } else if (what == "clock") {
        // The cast drops any fraction: 90.7 becomes an offset of 90.
        server.SetClockOffset(static_cast<int64_t>(arguments.Number()));
    } else if (what == "player") {
        if (!server.IsRunning()) throw DriverError("the backend is stopped");
        const std::string pointer = arguments.Word();
        const json::Value value = ReadJson(arguments);
        // The edit is addressed by user ID, so it has to wait until the controllers exist and the
        // ID is filled in. The JSON was read before this, so malformed text fails without the
        // wait.
        driver.WaitUntil("the player's account", [] {
            return ControllerManager::Instance() && !Controllers().UserController->GetUserId().empty();
        });
        if (!server.SetPlayerField(Controllers().UserController->GetUserId(), pointer, value)) {
            throw DriverError("the backend's player has no field " + pointer + " that takes " + json::Write(value));
        }
    } else {
        throw DriverError("the backend's player or clock can be set, or the backend stopped and started");
    }
});

/// The decision models by the short names a script uses.
const std::map<std::string, const ModelService*> Models = {
    {"bandit", &BanditService}, {"difficulty", &DifficultyService}, {"churn", &ChurnService}};

const Command ModelCommand("model", [](Driver&, Arguments& arguments, json::Value&) {
    backend::LocalBackend& server = OwnBackend();
    const std::string name = arguments.Word();
    const auto model = Models.find(name);
    if (model == Models.end()) throw DriverError("the models are bandit, difficulty and churn");
    const std::string answer = arguments.Rest();
    Http::WaitForLoopback();
    // The stored answers are fetched as a whole and one entry is changed, so scripting `churn`
    // keeps an earlier answer for `bandit`.
    json::Value scripted = Settings::Get(ModelAnswersSetting);
    if (answer == "off") {
        scripted.Remove(model->second->endpointName);
    } else {
        // ReadJson works on Arguments, so the text is wrapped again. It throws on malformed JSON
        // before either copy below is written.
        Arguments rest(answer);
        scripted.Set(model->second->endpointName, ReadJson(rest));
    }
    // The next `model` command starts from the stored copy, and the server gets the same object,
    // so the two agree.
    Settings::Set(ModelAnswersSetting, scripted);
    server.SetSetting(ModelAnswersSetting, scripted);
});

}  // namespace
}  // namespace tandix
