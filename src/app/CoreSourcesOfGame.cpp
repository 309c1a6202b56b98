/*
 * Fills the table of functions returned by GroundSources, through which lower layers reach the
 * player record, the reports, the backend and the popups without including them. The entries
 * capture no controller: each looks its controller up when it is called. That is why StartGame can
 * fill the table before the starter scene has created the controllers, and why the entries still
 * work after a restart has replaced them. Calling an entry needs a live registry, though.
 */
#include "app/CoreSourcesOfGame.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SupportRecords.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Resolved afresh on each call; a reference kept across a restart would point at a destroyed
// controller.
UserController& User() {
    return *Controllers().UserController;
}

AnalyticsController& Analytics() {
    return *Controllers().AnalyticsController;
}

void FillPlayerRecord(CoreSources& sources) {
    sources.userLevel = [] { return User().GetUserLevel(); };
    sources.userId = [] { return User().GetUserId(); };
    sources.nickname = [] { return User().GetNickname(); };
    sources.firstOpenVersion = [] { return User().GetFirstOpenVersion(); };
    sources.firstOpenDate = [] { return User().GetFirstOpenDate(); };
    sources.firstOpenTimestamp = [] { return User().GetFirstOpenTimestamp(); };
    sources.isPayer = [] { return User().GetIsPayer(); };
    sources.totalPaymentAmount = [] { return User().GetTotalPaymentAmount(); };
    sources.totalLifeTimeValue = [] { return User().GetTotalLifeTimeValue(); };
    sources.last30DaysSpendTotal = [] { return User().GetPlayerStats().GetLast30DaysSpendTotal(); };
    sources.last90DaysMonthlySpend = [] { return User().GetPlayerStats().GetLast90DaysMonthlySpend(); };
    sources.isVibrationActive = [] { return User().GetIsVibrationActive(); };
    sources.setVibrationActive = [](bool value) { User().SetIsVibrationActive(value); };
}

void FillReports(CoreSources& sources) {
    sources.sendSegment = [](int segment) { Analytics().SendSegment(segment); };
    sources.setAnalyticsUserProperty = [](const std::string& name, const std::string& value) {
        Analytics().FirebaseAnalyticsSetUserProperty(name, value);
    };
    sources.sendSignupEvent = [] { Analytics().SendSignupEvent(); };
    sources.performanceLog = [](const std::string& message) { Analytics().PerformanceLog(message); };
    sources.crashlyticsLog = [](const std::string& message) { Analytics().CrashlyticsLog(message); };
}

void FillServices(CoreSources& sources) {
    sources.sendSupportLog = [](const std::string& ticket, Callback<const std::string&> onDownloadUrl) {
        // The owner is read before the callback is moved into the closure below. The request is
        // then tied to the same owner as the caller's callback.
        const Owner owner = onDownloadUrl.GetOwner();
        Controllers().NetworkController->SendSupportLogRequest(
            ticket, {owner, [onDownloadUrl = std::move(onDownloadUrl)](const SendSupportLogResponseDTO& answer) {
                         // Narrows the backend's answer to the one field the caller asked for, so
                         // the table needs no knowledge of the response record.
                         onDownloadUrl(answer.downloadURL);
                     }});
    };
    sources.clearPopupsForSceneChange = [] {
        // Waiting popups are dropped before the open one is closed, so that closing it leaves
        // nothing queued to take its place.
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
    };
}

}  // namespace

void FillCoreSources() {
    CoreSources& sources = GroundSources();
    // Only assigns functions; no controller is touched here, so the three groups can be filled in
    // any order.
    FillPlayerRecord(sources);
    FillReports(sources);
    FillServices(sources);
}

}  // namespace tandix
