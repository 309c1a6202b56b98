// Retention, the interface and diagnostics.

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"

namespace tandix {
namespace {

// Reports interface actions, retention days and a few diagnostic events, mostly to WexaAnalytics.
// Of the two UIInteraction overloads, the one without a location adds the tournament standing, and
// the one with a location leaves it out. Both turn the action into text by using its enum value as
// an index into the table below, so the names must stay in the order of UIAction and grow with it.
const char* NameOf(AnalyticsController::UIAction action) {
    constexpr const char* Names[] = {"start", "end", "show", "viewVessel"};
    return Names[static_cast<int>(action)];
}

void AddTournamentFields(AnalyticsData& data) {
    const AnalyticsSources& sources = Sources();
    data.Set("rank", sources.tournamentRank());
    data.Set("stars", sources.tournamentStars());
    data.Set("tier", sources.tournamentLeagueRank());
    const std::string tournamentId = sources.tournamentId();
    // Without a tournament id the key is left out altogether, though rank, stars and tier are
    // still sent.
    if (!tournamentId.empty()) data.Set("tournamentID", tournamentId);
}

}  // namespace

void AnalyticsController::UIInteraction(UIAction action, Text name, Text type, AnalyticsData additionalData) {
    AnalyticsData data = WithProPassFields(std::move(additionalData));
    // A "rank" already among the fields holds back the whole tournament group, not just the rank.
    // The test runs on the data as WithProPassFields returned it, so a rank set there would count
    // too.
    if (!data.Has("rank")) AddTournamentFields(data);
    WexaAnalytics::UiInteraction(NameOf(action), name, {}, type, data);
}

void AnalyticsController::UIInteraction(UIAction action, Text name, Text location, Text type,
                                        AnalyticsData additionalData) {
    WexaAnalytics::UiInteraction(NameOf(action), name, location, type, WithProPassFields(std::move(additionalData)));
}

void AnalyticsController::SendRetentionEvent(int day) {
    // The day is joined straight to the name, so day 7 is sent as "retention7". The attribution
    // controller gets the bare number instead.
    SendToBoth("retention" + std::to_string(day));
    Controllers().AdjustController()->SendRetentionEvent(day);
}

void AnalyticsController::SendSegment(int segmentId) {
    WexaAnalytics::DebugEvent("segment", {{"segmentId", segmentId}});
}

void AnalyticsController::SendInternetConnectionEvent() {
    const bool isConnected = Sources().isNetworkConnected();
    WexaAnalytics::DebugEvent("internet_connection", {{"isConnectedToInternet", isConnected ? 1 : 0}});
}

void AnalyticsController::SendFakeATTPopupNotAllowClickedEvent() {
    WexaAnalytics::DebugEvent("fake_att_popup_not_allow");
}

// The publisher knows only one event for this popup, whichever button was pressed.
void AnalyticsController::SendFakeATTPopupAllowClickedEvent() {
    SendFakeATTPopupNotAllowClickedEvent();
}

}  // namespace tandix
