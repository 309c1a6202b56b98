/*
 * Reports the doings of web players to the tracker and takes over the level they reached on the
 * web. On creation it loads the stored queue, retries what is in it and registers the device once
 * per install. A link, opened directly or returned by that registration, supplies the user id,
 * marks the player as a web user and raises the level. The mark then lets level, ad and purchase
 * reports through. Each new report is stored before it is sent and leaves the queue only after a
 * success.
 */
#include "analytics/web_to_app/ZedoruzAvuviro.h"

#include <ctime>

#include "analytics/AnalyticsSources.h"
#include "analytics/web_to_app/DeeplinkUtil.h"
#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

using AdKind = WebToAppTracker::AdKind;

// Holds the unsent reports as JSON. Under another name, those still waiting on a player's device
// would no longer be found.
constexpr const char* QueueKey = "RevudidPendingRequest";
constexpr const char* DeviceRegisteredKey = "RevudidRegisterDevice";
// Serves two ends: it opens `SendForWebUser`, and it closes `ProcessDeepLink` to further links.
constexpr const char* WebUserKey = "RevudidWeb2AppUser";

/// A player cannot go on from a level above this.
constexpr int HighestPlayableLevel = 10'000'000;

// A type of its own, so that `Global` has one distinct slot for the component that `Instance`
// returns.
struct InstanceSlot {
    Handle<ZedoruzAvuviro> instance;
};

WebToAppTracker& Tracker() {
    return Service<WebToAppTracker>();
}

bool IsMarked(const char* key) {
    return Prefs::GetInt(key) == 1;
}

void Mark(const char* key) {
    Prefs::SetInt(key, 1);
    // Written out at once, so the mark survives if the game is killed soon after.
    Prefs::Flush();
}

/// The tracker matches on a language's name; the device knows only its code.
std::string LanguageName(const std::string& code) {
    constexpr std::pair<std::string_view, const char*> Names[] = {
        {"ar", "arabic"},    {"cs", "czech"},      {"da", "danish"},     {"de", "german"},  {"el", "greek"},
        {"en", "english"},   {"es", "spanish"},    {"fi", "finnish"},    {"fr", "french"},  {"he", "hebrew"},
        {"hi", "hindi"},     {"hu", "hungarian"},  {"id", "indonesian"}, {"it", "italian"}, {"ja", "japanese"},
        {"ko", "korean"},    {"nb", "norwegian"},  {"nl", "dutch"},      {"pl", "polish"},  {"pt", "portuguese"},
        {"ro", "romanian"},  {"ru", "russian"},    {"sv", "swedish"},    {"th", "thai"},    {"tr", "turkish"},
        {"uk", "ukrainian"}, {"vi", "vietnamese"}, {"zh", "chinese"}};
    for (const auto& [knownCode, name] : Names) {
        // The whole code has to match, apart from case: "EN" gives "english", while "pt-BR" equals
        // no entry and ends as "unknown".
        if (text::EqualsIgnoreCase(code, knownCode)) return name;
    }
    return "unknown";
}

// A snapshot of this moment: `touchCount` tells whether a finger is down now, and a square screen
// counts as portrait, since its width is not greater. tzname[0] is the zone's standard-time name,
// in summer too.
DeviceDescription DescribeDevice() {
    const DeviceInfo& device = Device::Info();
    return {.screenWidth = Screen::Width(),
            .screenHeight = Screen::Height(),
            .platform = Device::IsIOS() ? "iOS" : "Android",
            .language = LanguageName(device.language),
            .userAgent = fmt::format("Tandix/{} ({})", Application::Version(), device.operatingSystem),
            .operatingSystem = device.operatingSystem,
            .timeZone = tzname[0],
            .timestamp = WallClock::Now(),
            .processorCount = device.processorCount,
            .orientation = Screen::Width() > Screen::Height() ? "landscape" : "portrait",
            .pixelRatio = Screen::RenderScale(),
            .touchCount = Input::GetTouch() ? 1 : 0,
            .touchSupported = true};
}

/// Only the pieces with exactly one "=".
WebToAppTracker::Parameters InstallParameters(const std::string& query) {
    WebToAppTracker::Parameters parameters;
    for (const std::string& piece : text::Split(query, '&')) {
        const std::vector<std::string> sides = text::Split(piece, '=');
        // Unescaping comes after the split, so an escaped "=" stays part of the value.
        // "a=1&b&c=x=y&d=p%3Dq" gives a = "1" and d = "p=q"; b has one side and c has three, so
        // both are dropped.
        if (sides.size() == 2) parameters[Url::Unescape(sides[0])] = Url::Unescape(sides[1]);
    }
    return parameters;
}

void LogInstall(const WebToAppTracker::Parameters& parameters) {
    Log::Info("Revudid RegisterInstall");
    for (const auto& [key, value] : parameters) {
        // For the progress parameter only the name is logged, in whatever case it is spelt,
        // because its value holds the player's keys.
        const bool holdsKeys = text::EqualsIgnoreCase(key, DeeplinkUtil::queryParam);
        Log::Info("Revudid deeplink parameter {}", holdsKeys ? key : key + ":" + value);
    }
}

/// False, with no completion, when the tracker throws.
bool TryExecute(const PendingRequest& request, WebToAppTracker::Completion onComplete) {
    try {
        Tracker().Execute(request.endpoint, request.payload, std::move(onComplete));
        // True means only that the tracker took the request; whether it was delivered comes
        // through the completion.
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The web-to-app report {} was not sent: {}", request.endpoint, error.what());
        return false;
    }
}

}  // namespace

ZedoruzAvuviro* ZedoruzAvuviro::Instance() {
    return Global<InstanceSlot>().instance;
}

void ZedoruzAvuviro::OnCreate() {
    Global<InstanceSlot>().instance = this;
    // Has to come before anything is sent. `Send` writes the whole of `_pending` over the stored
    // queue, so a report sent earlier would erase those left from the last run. Unreadable text
    // gives an empty queue.
    _pending = json::Read<PendingRequestWrapper>(Prefs::GetString(QueueKey)).value_or(PendingRequestWrapper());
    Init("tandix", "");
    if (IsMarked(DeviceRegisteredKey)) return;
    RegisterDevice();
    // Marked without waiting for the answer: `Send` has already stored the report, so a failed one
    // goes out again through the queue and not through here.
    Mark(DeviceRegisteredKey);
}

void ZedoruzAvuviro::Init(const std::string& gameId, const std::string& userId) {
    // The tracker must know the game and user before the retries go through it.
    Tracker().Initialize(gameId, userId);
    RetryPendingRequests();
}

void ZedoruzAvuviro::UpdateUserId(const std::string& userId) {
    Tracker().SetUserId(userId);
}

void ZedoruzAvuviro::ValidateDeeplink(const std::string& token, Completion onComplete) {
    Tracker().ValidateDeeplink(token, std::move(onComplete));
}

void ZedoruzAvuviro::RegisterDevice() {
    const auto onAnswered = [this](bool success, const std::string& answerText) {
        if (!success) return;
        const RegisterDeviceAnswer answer = Tracker().ReadRegisterDeviceAnswer(answerText);
        if (answer.matched && answer.isDeferredDeepLink && !answer.deepLink.empty()) {
            ProcessDeepLink("tandix://revudid" + answer.deepLink);
        }
    };
    Send(Tracker().RegisterDevice(DescribeDevice()), {this, onAnswered});
}

void ZedoruzAvuviro::ProcessDeepLink(const std::string& deeplink) {
    if (IsMarked(WebUserKey)) return;
    const std::optional<Url> url = Url::Parse(deeplink);
    if (!url) {
        // The link itself is left out of the line, since it may hold the player's keys.
        Log::Error("Revudid deeplink is not an address");
        return;
    }
    const std::string encoded = url->Parameter(DeeplinkUtil::queryParam).value_or("");
    // An ordinary link ends here without setting the mark, so a later one with web progress can
    // still count. The same holds for progress that cannot be decoded.
    if (encoded.empty()) return;
    const std::optional<DeeplinkData> progress = DeeplinkUtil::Decode(encoded);
    if (!progress) {
        Log::Error("Revudid deeplink carries unreadable web progress");
        return;
    }

    // The user id is set before `RegisterInstall` has the tracker build its report.
    UpdateUserId(progress->userId);
    const WebToAppTracker::Parameters parameters = InstallParameters(url->query);
    LogInstall(parameters);
    RegisterInstall("deeplink", parameters);

    // With the record ready the level is raised at once; otherwise a task waits for it, and this
    // call returns without delay.
    if (IsRecordReady()) {
        RaiseLevelTo(progress->lastLevel);
    } else {
        Run(RaiseLevelWhenReady(progress->lastLevel));
    }
}

/// A link that launches the game comes before the player's record has been read, and before a change of it is
/// synced. Raised earlier, the level would be overwritten by the record as read, and the link is only taken once.
bool ZedoruzAvuviro::IsRecordReady() {
    return Sources().isUserDataLoaded() && Sources().isSyncInitialized();
}

Task ZedoruzAvuviro::RaiseLevelWhenReady(int webLevel) {
    co_await Until(IsRecordReady);
    RaiseLevelTo(webLevel);
}

void ZedoruzAvuviro::RaiseLevelTo(int webLevel) {
    const AnalyticsSources& player = Sources();
    // The level is never lowered, and one beyond the limit is ignored, not cut down to it. At
    // level 40, a web level of 55 gives 55, while 30 or 20,000,000 changes nothing.
    if (GroundSources().userLevel() < webLevel && webLevel <= HighestPlayableLevel) player.setUserLevel(webLevel);
}

// Reports without looking at the mark, because it is the call that sets it. From here on
// `SendForWebUser` lets reports through.
void ZedoruzAvuviro::RegisterInstall(const std::string& source, const WebToAppTracker::Parameters& parameters) {
    // Sending flushes the store, so the mark and the queued report reach the disk together.
    Prefs::SetInt(WebUserKey, 1);
    Send(Tracker().RegisterInstall(source, parameters));
}

void ZedoruzAvuviro::LevelCompleted(int levelId) {
    SendForWebUser(Tracker().LevelCompleted(levelId));
}

void ZedoruzAvuviro::Banner(double revenue, const std::string& networkName, const std::string& placement) {
    SendForWebUser(Tracker().AdRevenue(AdKind::Banner, revenue, networkName, placement));
}

void ZedoruzAvuviro::Interstitial(double revenue, const std::string& networkName, const std::string& placement) {
    SendForWebUser(Tracker().AdRevenue(AdKind::Interstitial, revenue, networkName, placement));
}

void ZedoruzAvuviro::RewardedVideo(double revenue, const std::string& networkName, const std::string& placement) {
    SendForWebUser(Tracker().AdRevenue(AdKind::RewardedVideo, revenue, networkName, placement));
}

void ZedoruzAvuviro::IAP(const std::string& productId, double amount, const std::string& currency,
                         const std::string& transactionId) {
    SendForWebUser(Tracker().Purchase(productId, amount, currency, transactionId));
}

// The callers build their request in any case; for a player without the mark it is dropped here,
// neither sent nor queued.
void ZedoruzAvuviro::SendForWebUser(const WebToAppRequest& request) {
    if (IsMarked(WebUserKey)) Send(request);
}

void ZedoruzAvuviro::Send(const WebToAppRequest& request, Completion onComplete) {
    const PendingRequest entry{request.endpoint, request.payload, request.guid};
    // Queued and flushed before the tracker sees it, so a crash or a failure during sending leaves
    // the report for a later retry. `entry` is a separate copy, which stays whole when the queue
    // changes.
    _pending.requests.push_back(entry);
    StoreQueue();

    const auto onExecuted = [this, guid = request.guid, onComplete](bool success, const std::string& answer) {
        // The queue is put in order before the caller hears of it, as the caller may send again
        // from its completion: the device registration does so when its answer brings a link.
        FinishRequest(success, guid);
        onComplete(success, answer);
    };
    // After a throw `onExecuted` does not run, so the caller is told of the failure here. The
    // report stays queued.
    if (!TryExecute(entry, {this, onExecuted})) onComplete(false, {});
}

void ZedoruzAvuviro::FinishRequest(bool success, const std::string& guid) {
    if (!success) return;
    // Found by guid, not by position, because other reports may have joined or left the queue
    // while this one was under way.
    std::erase_if(_pending.requests, [&](const PendingRequest& request) { return request.guid == guid; });
    StoreQueue();
}

void ZedoruzAvuviro::RetryPendingRequests() {
    // Works on a copy, so reports sent or finished during the round do not disturb it.
    RetryNext({_pending.requests.begin(), _pending.requests.end()}, {});
}

// Sends one report at a time: each completion calls this again with the rest, and the delivered
// ones leave the queue together at the end. With A, B and C waiting and B answered by a failure,
// the last call gets A and C, removes both and leaves B for a later round.
void ZedoruzAvuviro::RetryNext(std::deque<PendingRequest> remaining, std::vector<std::string> deliveredGuids) {
    if (remaining.empty()) {
        for (const std::string& guid : deliveredGuids) FinishRequest(true, guid);
        return;
    }
    const PendingRequest request = std::move(remaining.front());
    remaining.pop_front();
    // Both lists travel inside the completion, since nothing else keeps them between two answers.
    // It is mutable because it moves them on to the next call.
    auto onExecuted = [this, guid = request.guid, remaining = std::move(remaining),
                       deliveredGuids = std::move(deliveredGuids)](bool success, const std::string&) mutable {
        if (success) deliveredGuids.push_back(guid);
        RetryNext(std::move(remaining), std::move(deliveredGuids));
    };
    TryExecute(request, {this, std::move(onExecuted)});
}

// Rewrites the whole queue on each change. The flush also writes out other preferences set before
// it, on which `RegisterInstall` relies for its mark.
void ZedoruzAvuviro::StoreQueue() const {
    Prefs::SetString(QueueKey, json::Write(_pending));
    Prefs::Flush();
}

}  // namespace tandix
