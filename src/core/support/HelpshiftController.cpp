/*
 * Opens the support desk's screens with the player's details attached, and passes log lines on to
 * the desk. Both screens take one path: the support log is uploaded first, and the completion
 * opens the requested screen with the log's address. When the upload cannot start, the screen
 * opens at once without an address. SupportLogController sends its own lines through here, so the
 * two controllers call each other.
 */
#include "core/support/HelpshiftController.h"

#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/SupportDesk.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

json::Value IssueField(const char* type, const std::string& value) {
    return json::Value::Object({{"type", type}, {"value", value}});
}

}  // namespace

void HelpshiftController::OnCreate() {
    Service<SupportDesk>().Install(Settings::GetString("supportDeskPlatformId"),
                                   Settings::GetString("supportDeskDomain"), GetInstallConfig());
}

void HelpshiftController::ShowConversation() {
    UploadLogAndShow(&SupportDesk::ShowConversation);
}

void HelpshiftController::ShowFAQs() {
    UploadLogAndShow(&SupportDesk::ShowFAQs);
}

void HelpshiftController::UploadLogAndShow(ShowScreen show) {
    // The exchange tests and sets the flag in one step; `open` clears it on both paths below.
    if (std::exchange(_isUploadingLog, true)) return;
    hasFocusedToHelpshift = true;
    const auto open = [this, show](const std::string& logUrl) {
        _isUploadingLog = false;
        (Service<SupportDesk>().*show)(GetConversationConfig(logUrl));
    };

    SupportLogController& supportLog = *Controllers().SupportLogController;
    // True means that the completion will call `open` later. After false it never comes, so `open`
    // has to be called here, or the flag would stay set and block later requests.
    if (supportLog.UploadLog({this, open})) return;
    const std::string failure = "Uploading support log exception the ticket file cannot be written";
    tandix::Log::Write(LogType::Warning, failure);
    supportLog.Log(failure, "HelpshiftController");
    open("");
}

void HelpshiftController::LeaveBreadcrumb(std::string_view text) {
    Service<SupportDesk>().LeaveBreadcrumb(text);
}

void HelpshiftController::Log(std::string_view message, std::string_view tag) {
    // The desk takes the tag first, the reverse of this method's order.
    Service<SupportDesk>().Log(tag, message);
}

json::Value HelpshiftController::GetConversationConfig(const std::string& logUrl) {
    json::Value metadata;
    // The key is set even without an address, then with a default JSON value instead of an empty
    // string.
    metadata.Set("supportlog", logUrl.empty() ? json::Value() : json::Value(logUrl));
    for (const char* key : {"LastSeenBanner", "LastSeenRewarded", "LastSeenInterstitial"}) {
        metadata.Set(key, Prefs::GetString(key));
    }
    return json::Value::Object({{"customMetadata", metadata}, {"cifs", GetCifs()}});
}

// Each field is a pair of type and value, and the value is text even where the type is a number.
json::Value HelpshiftController::GetCifs() {
    const CoreSources& user = GroundSources();
    return json::Value::Object({
        {"player_name", IssueField("singleline", user.nickname())},
        {"player_id", IssueField("singleline", user.userId())},
        {"player_30d", IssueField("number", fmt::format("{}", user.last30DaysSpendTotal()))},
        {"player_ltv", IssueField("number", fmt::format("{}", user.totalLifeTimeValue()))},
        {"game_name", IssueField("singleline", "Tandix")},
    });
}

}  // namespace tandix
