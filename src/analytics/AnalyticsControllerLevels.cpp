// The life of a level, and the seasonal event's missions.

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

using Mission = WexaAnalytics::Mission;

// Follows a level from start to end and reports it as publisher missions, analytics events and a
// stored history. LevelMission builds the common identity, and WithMissionAdditions adds seasonal
// and level-design fields to what the caller sent. Level and challenge ends are written to the
// support log at once but reported a second later through an action. Two stored values carry state
// between calls: the list of recent missions and the count of failed attempts.
constexpr const char* LastMissionsKey = "lastMissions";
constexpr const char* FailedAttemptsKey = "currentLevelAttempts";
constexpr const char* SeasonalMissionName = "holiday_event";
constexpr std::size_t RememberedMissions = 3;
constexpr float LevelEndDelay = 1;
constexpr int LastTutorialLevel = 3;

// The tutorial flag wins for the type, the challenge flag for the name. Id "12" with neither flag
// gives type "Level" and name "Level_12"; with both flags set, the type is "Tutorial" and the name
// "daily_challenge".
Mission LevelMission(bool isTutorial, bool isDailyChallenge, const std::string& id, int attempt) {
    const char* type = isDailyChallenge ? "Daily Challenge" : "Level";
    return {.isTutorial = isTutorial,
            .type = isTutorial ? "Tutorial" : type,
            .name = isDailyChallenge ? "daily_challenge" : "Level_" + id,
            .id = id,
            .attempt = attempt};
}

Mission SeasonalMission(const std::string& eventID, const std::string& name) {
    // The id is made of all digits found in the event's id, or "0" if it has none.
    const int number = AnalyticsController::ExtractPositiveNumber(eventID);
    return {.type = "Event", .name = name, .id = std::to_string(number), .attempt = 0};
}

AnalyticsData WithSeasonalBoosts(AnalyticsData data) {
    data.Set("event_boosts", Sources().seasonalBoosterActivations());
    data.Set("event_boost_multiplier", Sources().seasonalBoosterMultiplier());
    return data;
}

AnalyticsData WithMissionAdditions(AnalyticsData data) {
    if (Sources().isSeasonalEventActive()) data = WithSeasonalBoosts(std::move(data));
    // Independent of the seasonal check above, so a mission can carry both groups, one or neither.
    // "default" is sent only for players the churn model covers; for others the field is absent.
    if (Sources().usesChurnModel()) {
        const bool isChurnDesign = Sources().isUsingChurnLevelDesign();
        data.Set("scripted_level_design", isChurnDesign ? "churn" : "default");
    }
    return data;
}

// Entries keep the spaces that joining put before them: reports are matched against that form.
void RememberMission(const Mission& mission) {
    std::vector<std::string> entries = text::Split(AnalyticsController::GetLastMissions(), ',');
    // Nothing stored yet may split into one empty entry, which would otherwise take up a place in
    // the history.
    std::erase(entries, "");
    // The newest goes first, so that the cut below drops the oldest. With "7:Level_7, 6:Level_6,
    // 5:Level_5" stored, starting level 8 puts "8:Level_8" in front and drops level 5.
    entries.insert(entries.begin(), mission.id + ":" + mission.name);
    // Taking the smaller size matters: a plain resize to three would pad a short history with
    // empty entries.
    entries.resize(std::min(entries.size(), RememberedMissions));
    Prefs::SetString(LastMissionsKey, text::Join(entries, ", "));
}

int LevelVersion() {
    // A version that does not parse as a number is reported as 0.
    return text::ParseInt(Application::Version()).value_or(0);
}

std::string DescribeEnd(const std::string& level, bool success) {
    return fmt::format("level: {}, levelVersion: {}, success {}", level, LevelVersion(), BoolText(success));
}

}  // namespace

// Holds a level's result through the delay between SendLevelEndEvent and ReportLevelEnd. The item
// name is a string of its own, so it does not depend on the caller's text.
struct AnalyticsController::LevelEnd {
    bool isTutorial;
    bool isDailyChallenge;
    int level;
    int score;
    bool success;
    std::string lastMatchItemName;
};

// The unnamed number is accepted but not reported.
void AnalyticsController::SendLevelEndEvent(bool isTutorial, bool isDailyChallenge, int level, int score, int,
                                            bool success, Text lastMatchItemName) {
    WriteSupportLog("Level End - " + DescribeEnd(std::to_string(level), success));
    const LevelEnd end{isTutorial, isDailyChallenge, level, score, success, lastMatchItemName};
    // The lambda takes a copy of the result, since the local one is gone when the delay is over.
    Run(InvokeActionAfterGivenTime(LevelEndDelay, {this, [this, end] { ReportLevelEnd(end); }}));
}

void AnalyticsController::ReportLevelEnd(const LevelEnd& end) {
    // The stored count covers earlier failures, so this try is one more: 2 stored makes it attempt
    // 3. Capping at INT_MAX - 1 first keeps the addition from overflowing.
    const int attempt = std::min(Prefs::GetInt(FailedAttemptsKey), INT_MAX - 1) + 1;
    const AnalyticsData data{{"level", end.level},
                             {"level_version", LevelVersion()},
                             {"level_success", end.success ? 1 : 0},
                             {"last_match_item_name", end.lastMatchItemName}};
    SendToBoth("level_end", data);
    // A win clears the count and a loss saves this try. The attempt variable still holds the
    // number after the reset, and the mission below needs it.
    Prefs::SetInt(FailedAttemptsKey, end.success ? 0 : attempt);
    // A loss ends here: the milestones, the completed mission and the level-up events are for wins
    // only.
    if (!end.success) return;

    SendAdjustLevelEndEvent(end.level);
    Mission mission = LevelMission(end.isTutorial, end.isDailyChallenge, std::to_string(end.level), attempt);
    mission.name = "Level_" + mission.id;  // a daily challenge's end too is named for its level
    WexaAnalytics::MissionCompleted(mission, end.score);
    WexaAnalytics::DebugEvent("level_up", data);
    FirebaseAnalyticsLogEvent("level_up", data);
    // Decided by the level number alone; the isTutorial flag plays no part.
    if (end.level == LastTutorialLevel) SendTutorialCompleteEvent();
}

void AnalyticsController::SendChallengeEndEvent(const DateTime& challengeDate, bool success, Text lastMatchItemName) {
    const std::string challengeId = Sources().challengeId(challengeDate);
    WriteSupportLog("Daily Challenge End - " + DescribeEnd(challengeId, success));
    const auto report = [=, this] { ReportChallengeEnd(challengeDate, success, lastMatchItemName); };
    Run(InvokeActionAfterGivenTime(LevelEndDelay, {this, report}));
}

void AnalyticsController::ReportChallengeEnd(const DateTime& date, bool success, Text lastMatchItemName) {
    // Attempts are looked up for the challenge's date, so this report neither reads nor changes
    // the stored count that ReportLevelEnd keeps.
    const int attempts = Sources().challengeAttempts(date);
    const AnalyticsData data{{"level", Sources().challengeId(date)},
                             {"level_version", LevelVersion()},
                             {"level_success", success ? 1 : 0},
                             {"attempts", attempts},
                             {"last_match_item_name", lastMatchItemName}};
    WexaAnalytics::DebugEvent("level_end", data);
    // The publisher's event goes out regardless; only the Firebase copy depends on the SDK being
    // available.
    if (IsFirebaseAvailable()) FirebaseAnalyticsLogEvent("level_end", data);
}

void AnalyticsController::MissionStarted(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt,
                                         AnalyticsData additionalData) {
    const Mission mission = LevelMission(isTutorial, isDailyChallenge, missionId, missionAttempt);
    // Of the mission methods, only this one adds to the history, so each start makes one entry,
    // and a restarted level appears again.
    RememberMission(mission);
    WexaAnalytics::MissionStarted(mission, WithMissionAdditions(std::move(additionalData)));
}

void AnalyticsController::MissionCompleted(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt,
                                           int starsEarned, const std::optional<Product>& rewardsReceived,
                                           AnalyticsData additionalData) {
    WexaAnalytics::MissionCompleted(LevelMission(isTutorial, isDailyChallenge, missionId, missionAttempt), starsEarned,
                                    WithMissionAdditions(std::move(additionalData)),
                                    Reward("complete_level", rewardsReceived));
}

void AnalyticsController::MissionAbandoned(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt,
                                           int starsEarned, AnalyticsData additionalData) {
    WexaAnalytics::MissionAbandoned(LevelMission(isTutorial, isDailyChallenge, missionId, missionAttempt), starsEarned,
                                    WithMissionAdditions(std::move(additionalData)));
}

void AnalyticsController::MissionStep(bool isTutorial, bool isDailyChallenge, Text missionName, Text missionId,
                                      int missionAttempt, int starsEarned, AnalyticsData additionalData) {
    Mission mission = LevelMission(isTutorial, isDailyChallenge, missionId, missionAttempt);
    // Only the name is replaced by the caller's; type, id and attempt stay as LevelMission set
    // them.
    mission.name = missionName;
    WexaAnalytics::MissionStep(mission, starsEarned, WithMissionAdditions(std::move(additionalData)));
}

void AnalyticsController::MissionFailed(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt,
                                        int starsEarned, AnalyticsData additionalData, Text failedReason) {
    WexaAnalytics::MissionFailed(LevelMission(isTutorial, isDailyChallenge, missionId, missionAttempt), starsEarned,
                                 WithMissionAdditions(std::move(additionalData)), failedReason);
}

void AnalyticsController::EventMissionStarted(Text eventID) {
    WexaAnalytics::MissionStarted(SeasonalMission(eventID, SeasonalMissionName));
}

// The tier goes where level missions pass their stars. The boosts are added without asking whether
// the season is active, unlike in WithMissionAdditions, and the start of an event mission carries
// none.
void AnalyticsController::EventMissionStep(Text eventID, int tier) {
    WexaAnalytics::MissionStep(SeasonalMission(eventID, SeasonalMissionName), tier, WithSeasonalBoosts({}));
}

void AnalyticsController::EventMissionCompleted(Text eventID, Text missionName, int tier) {
    WexaAnalytics::MissionCompleted(SeasonalMission(eventID, missionName), tier, WithSeasonalBoosts({}));
}

void AnalyticsController::LevelComplete() {
    PerformanceLog("level_complete");
}

void AnalyticsController::LevelFail() {
    PerformanceLog("level_fail");
}

void AnalyticsController::SendSignupEvent() {
    if (Sources().isSignupEventSent()) return;
    // The sent flag is set only inside this branch. While Firebase is unavailable, a later call
    // tries again, and the publisher's "signup" below is sent on each such call.
    if (IsFirebaseAvailable()) {
        FirebaseAnalyticsLogEvent("signup");
        // A won "level 0" is the first step of the level funnel.
        SendLevelEndEvent(false, false, 0, 0, 0, true, "");
        Sources().setSignupEventSent();
    }
    WexaAnalytics::DebugEvent("signup");
}

void AnalyticsController::SendTutorialCompleteEvent() {
    SendToBoth("tutorial_complete");
}

std::string AnalyticsController::GetLastMissions() {
    return Prefs::GetString(LastMissionsKey);
}

// Joins every digit in the text, wherever it stands: "event_12_b3" gives 123. A minus sign is
// dropped like any other character, so "-5" gives 5. Text without digits, or digits that ParseInt
// rejects, gives 0.
int AnalyticsController::ExtractPositiveNumber(Text input) {
    std::string digits = input;
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return text::ParseInt(digits).value_or(0);
}

}  // namespace tandix
