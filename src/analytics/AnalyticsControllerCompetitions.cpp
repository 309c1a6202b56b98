// The treasure quest and the pinata party.

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/events/EventManager.h"

namespace tandix {
namespace {

// Reports the steps of two competitions, from the join popup to the claimed reward. Menu steps
// become UI interactions through ReportMenuAction, and level steps become publisher missions
// through CompetitionLevel, with the competition's type string tying them together. Each method
// also logs a Firebase event under its own literal name. The treasure quest's join and level steps
// write a support log line too, which the pinata party does not.
constexpr const char* TreasureQuestType = "treasure_quest";
constexpr const char* PinataPartyType = "pinata_party";

// The competition is passed twice, as the name and as the last argument, so a quest join arrives
// as ("joined", "treasure_quest", "mainmenu", "treasure_quest").
void ReportMenuAction(const char* action, const char* competition) {
    WexaAnalytics::UiInteraction(action, competition, "mainmenu", competition);
}

// Progress serves as the mission id: a streak of 4 gives id "4". For the pinata party it is the
// candy count, so the id changes as candies are gathered.
WexaAnalytics::Mission CompetitionLevel(const char* competition, const char* name, int progress, int attempts) {
    return {.type = competition, .name = name, .id = std::to_string(progress), .attempt = attempts};
}

// The reward's index, not its worth, is what goes out under "rewardvalue".
AnalyticsData CandyData(int candies, int rewardIndex) {
    return {{"candies", candies}, {"rewardvalue", rewardIndex}};
}

}  // namespace

void AnalyticsController::TreasureQuestJoined() {
    FirebaseAnalyticsLogEvent("treasure_quest_joined");
    ReportMenuAction("joined", TreasureQuestType);
    WriteSupportLog("treasure_quest_joined");
}

void AnalyticsController::TreasureQuestJoinPopupShown() {
    FirebaseAnalyticsLogEvent("treasure_quest_joinPopupShown");
    // The spelling differs between the receivers. These strings are the reported names themselves,
    // so evening out their case would start a different event.
    ReportMenuAction("joinpopupshown", TreasureQuestType);
    WriteSupportLog("treasure_quest_joinPopupShown");
}

void AnalyticsController::TreasureQuestLevelStart(int streak, int attempts) {
    FirebaseAnalyticsLogEvent("treasure_quest_levelStart");
    // The streak is sent both as the mission id and as a field of its own, while the Firebase
    // event carries only its name. With a streak of 3 the support log reads
    // "treasure_quest_levelStart_3".
    WexaAnalytics::MissionStarted(CompetitionLevel(TreasureQuestType, "start", streak, attempts), {{"streak", streak}});
    WriteSupportLog(fmt::format("treasure_quest_levelStart_{}", streak));
}

void AnalyticsController::TreasureQuestLevelComplete(int streak, int attempts) {
    FirebaseAnalyticsLogEvent("treasure_quest_levelComplete");
    // The 0 stands in the position where level missions pass their score or stars; a competition
    // level has neither to give.
    WexaAnalytics::MissionCompleted(CompetitionLevel(TreasureQuestType, "complete", streak, attempts), 0,
                                    {{"streak", streak}});
    WriteSupportLog(fmt::format("treasure_quest_levelComplete_{}", streak));
}

void AnalyticsController::TreasureQuestLevelFail(int streak, int attempts) {
    FirebaseAnalyticsLogEvent("treasure_quest_levelFail");
    WexaAnalytics::MissionFailed(CompetitionLevel(TreasureQuestType, "fail", streak, attempts), 0,
                                 {{"streak", streak}});
    WriteSupportLog(fmt::format("treasure_quest_levelFail_{}", streak));
}

// The claimed amount is not reported, only the fact of the claim.
void AnalyticsController::TreasureQuestRewardClaimed(int /*rewardClaimed*/) {
    FirebaseAnalyticsLogEvent("treasure_quest_rewardClaimed");
}

void AnalyticsController::TreasureQuestRevive() {
    // The performance log entry depends on a quest being in progress at this moment, whereas
    // "revive_used" is logged for every revive.
    if (EventManager::DoFireGetTreasureQuestStateEvent() == LiveOpsStates::InProgress) {
        PerformanceLog("treasure_quest_revive");
    }
    FirebaseAnalyticsLogEvent("revive_used");
}

void AnalyticsController::PinataPartyJoined() {
    ReportMenuAction("joined", PinataPartyType);
    FirebaseAnalyticsLogEvent("pinata_party_joined");
}

void AnalyticsController::PinataPartyJoinPopupShown() {
    FirebaseAnalyticsLogEvent("pinata_party_joinPopupShown");
    ReportMenuAction("joinpopup_shown", PinataPartyType);
}

void AnalyticsController::PinataPartyLevelStart(int candies, int rewardIndex, int attempts) {
    FirebaseAnalyticsLogEvent("pinata_party_start");
    WexaAnalytics::MissionStarted(CompetitionLevel(PinataPartyType, "pinata_party_start", candies, attempts),
                                  CandyData(candies, rewardIndex));
}

// Collecting candies is reported as a completed mission, with the same id and fields as the start
// would have for that candy count.
void AnalyticsController::PinataPartyCandyCollection(int candies, int rewardIndex, int attempts) {
    FirebaseAnalyticsLogEvent("pinata_party_complete");
    WexaAnalytics::MissionCompleted(CompetitionLevel(PinataPartyType, "pinata_party_complete", candies, attempts), 0,
                                    CandyData(candies, rewardIndex));
}

void AnalyticsController::PinataPartyRewardClaimed(int value, bool isAuto) {
    // The value is part of the event name, so an automatic claim of 50 is logged as
    // "pinataparty_autoClaimed_50" and each different value makes a separate event.
    FirebaseAnalyticsLogEvent(fmt::format("pinataparty_{}_{}", isAuto ? "autoClaimed" : "rewardClaimed", value));
}

}  // namespace tandix
