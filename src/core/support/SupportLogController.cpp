/*
 * Collects timestamped lines in memory, moves them to a file, and turns that file into a Base64
 * ticket for upload or mail. A line goes into the buffer and at once to the support desk as well.
 * Saving appends the buffer to the file and then trims the file to its newest lines. Making a
 * ticket saves first, so that the latest lines can be in it, and puts a header with device and
 * player data in front. Errors from the engine's log enter through a listener that lives from
 * start to destruction.
 */
#include "core/support/SupportLogController.h"

#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/consent/IosSupportController.h"
#include "core/session/SessionDataController.h"
#include "core/support/HelpshiftController.h"
#include "core/time/TimeController.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/StackTrace.h"
#include "platform/sdk/Sharing.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr int64_t Megabyte = 1 << 20;
/// With no more than this free, the log's history is given up.
constexpr int64_t LowDiskMegabytes = 200;

// When authorization should be requested, the consent controller's own status is the answer.
// Otherwise it is inferred from the advertising id: a valid one reads as Authorized, an invalid
// one as NotDetermined.
ATTStatus TrackingStatus() {
    const IosSupportController& consent = *Controllers().IosSupportController;
    if (consent.ShouldRequestAuthorizationTracking()) return consent.GetCurrentAttStatus();
    const bool hasId =
        !SessionDataController::IsAdIdInvalid(Controllers().SessionDataController->AdvertisingIdentifier);
    return hasId ? ATTStatus::Authorized : ATTStatus::NotDetermined;
}

/// The end of `text` that holds its last `count` lines.
std::string_view LastLines(std::string_view text, int count) {
    // The search begins one before the last character, so the newline that ends the text does not
    // count as a line. With the lines a, b and c, each ended by a newline, and a count of 2, it
    // passes the newline after b, stops at the one after a and returns the text from b on. Ending
    // at index 2 keeps `index - 2` from wrapping, also for empty text.
    for (size_t index = text.size(); index > 1; --index) {
        if (text[index - 2] == '\n' && --count == 0) return text.substr(index - 1);
    }
    return text;
}

}  // namespace

void SupportLogController::RegisterEvents() {
    Scenes::OnLoaded().Add(this, &SupportLogController::SaveLog);
    // The stack trace is taken only for errors, the one type that ErrorCallback keeps. The
    // warnings that SaveLog writes also arrive here, and being dropped they do not feed the buffer
    // again.
    tandix::Log::OnLine().Add(this, [this](LogType type, const std::string& message) {
        ErrorCallback(message, type == LogType::Error ? StackTrace() : std::string(), type);
    });
}

void SupportLogController::UnregisterEvents() {
    Scenes::OnLoaded().RemoveAll(this);
    tandix::Log::OnLine().RemoveAll(this);
}

void SupportLogController::ErrorCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Error) Log(condition + "\n" + stackTrace, "SupportLogController", SupportLogType::ERROR);
}

void SupportLogController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveLog();
    CrashlyticsLog(hasFocus ? "App Focus True" : "App Focus False");
}

void SupportLogController::Log(std::string_view message, std::string_view className, SupportLogType type) {
    const std::string line = fmt::format("{} {} [{}] {}", FormatDate(DateTime::FromUnix(WallClock::Now())),
                                         type == SupportLogType::ERROR ? "ERROR" : "INFO", className, message);
    _cacheString.append(line).append("\n");
    HelpshiftController::LeaveBreadcrumb(line);
    HelpshiftController::Log(line, className);
}

void SupportLogController::CrashlyticsLog(const std::string& message) {
    const ControllerManager* registry = ControllerManager::Instance();
    // Without a registry, or before it has its analytics controller, the message is dropped.
    if (registry && registry->AnalyticsController) GroundSources().crashlyticsLog(message);
}

void SupportLogController::SaveLog() {
    const std::optional<int64_t> freeBytes = Files::FreeSpace(Application::DataFolder());
    // Unknown free space counts as enough. The division drops the fraction, so 200.9 megabytes
    // reads as 200 and is still low.
    const bool isDiskLow = freeBytes && *freeBytes / Megabyte <= LowDiskMegabytes;
    if (isDiskLow && !Files::Delete(GetProgressDataPath())) return tandix::Log::Warning("Can't save support log!");
    if (_cacheString.empty()) return;
    if (!Files::Append(GetProgressDataPath(), _cacheString)) return tandix::Log::Warning("Can't save support log!");
    // Cleared only after a successful append, so a failed write keeps the lines for the next save.
    _cacheString.clear();
    SpliceLogFileIfNecessary();
}

void SupportLogController::SpliceLogFileIfNecessary() {
    if (const std::optional<std::string> text = Files::Read(GetProgressDataPath())) {
        const std::string_view kept = LastLines(*text, MaxLines);
        // An equal size means that nothing was cut, and the rewrite is skipped. `kept` points into
        // `text`, which must live until Replace has returned. A failed read and a failed replace
        // both end in the warning below.
        if (kept.size() == text->size() || Files::Replace(GetProgressDataPath(), kept)) return;
    }
    tandix::Log::Warning("Can't splice support log!");
}

std::string SupportLogController::GetProgressDataPath() {
    return Files::DataPath("support.log");
}

std::string SupportLogController::Base64Encode(std::string_view text) {
    return crypto::ToBase64(text);
}

std::string SupportLogController::GetBase64ProgressData() {
    SaveLog();
    const std::string path = Files::DataPath("support64.log");
    // A support log that cannot be read still gives a ticket, with the header alone.
    const std::string ticket = BuildTicketHeader() + Files::Read(GetProgressDataPath()).value_or("");
    return Files::Replace(path, Base64Encode(ticket)) ? path : "";
}

std::string SupportLogController::BuildTicketHeader() const {
    const CoreSources& user = GroundSources();
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // With no stored update time, the current server time is shown.
    const DateTime updated = DateTime::FromUnix(Prefs::GetInt("LastUpdateTimestamp", now));
    const std::pair<const char*, std::string> fields[] = {
        {"Model", Device::Info().model},
        {"OS", Device::Info().operatingSystem},
        {"Game", "Tandix"},
        {"Id", user.userId()},
        {"Username", user.nickname()},
        {"Level", std::to_string(user.userLevel())},
        {"ATT Status", ToString(TrackingStatus())},
        {"Update Date", FormatDate(updated, "%A, %d %B %Y")},
        {"Update Time", FormatDate(updated, "%H:%M:%S")},
        {"Version", Application::Version()},
    };
    std::string header;
    for (const auto& [name, value] : fields) header += fmt::format("{}: {}\n\n", name, value);
    return header + "________\n";
}

std::string SupportLogController::GetTagString() const {
    const CoreSources& user = GroundSources();
    std::string tags = "#tandix";
    if (user.isPayer()) tags += "#g9r3u";
    if (user.totalPaymentAmount() >= 10) tags += "#grgrgr";
    const int level = user.userLevel();
    // The limits are strict and the higher one is tested first, so a player gets one level tag at
    // most: none at 500, the second from 501 to 2000, the first from 2001.
    if (level > 2000) {
        tags += "#h5erw";
    } else if (level > 500) {
        tags += "#t8ghd";
    }
    return tags + "#a2nd3";
}

bool SupportLogController::UploadLog(Callback<const std::string&> onComplete) {
    const std::optional<std::string> ticket = Files::Read(GetBase64ProgressData());
    if (!ticket) return false;
    // Stored before sending, so it is in place whenever the answer arrives. There is one slot, so
    // uploads must not overlap; HelpshiftController's flag sees to that for its own requests.
    _onUploadLogComplete = std::move(onComplete);
    GroundSources().sendSupportLog(*ticket, {this, &SupportLogController::OnUploadLogComplete});
    return true;
}

void SupportLogController::OnUploadLogComplete(const std::string& downloadUrl) {
    _onUploadLogComplete(downloadUrl);
}

void SupportLogController::SendMail(const std::string& subject, const std::string& lead) {
    // The eight newlines are the room for the player's text, and the tags stand below the rule.
    const std::string body = lead + std::string(8, '\n') + "____________\n" + GetTagString();
    Service<Sharing>().SendEmailWithAttachment(
        {Settings::GetString("supportMailbox"), subject, body, GetBase64ProgressData()});
}

}  // namespace tandix
