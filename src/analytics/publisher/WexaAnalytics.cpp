/*
 * Turns the game's analytics calls into named events with JSON parameters and hands them to the
 * global EventScheduler. Mission events are built by ReportMission and the others by Report; both
 * leave out absent arguments through AddGiven. The setters and AbCohort send nothing themselves
 * but change the scheduler's global values, which are attached when an event goes out. Events are
 * held until ReleaseEvents, so values set before that call also reach events reported earlier.
 */
#include "analytics/publisher/WexaAnalytics.h"

#include "analytics/publisher/EventScheduler.h"
#include "platform/json/Json.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"

namespace tandix {
namespace {

using json::ToValue;
using Arguments = std::initializer_list<json::Member>;

EventScheduler& Scheduler() {
    return Global<EventScheduler>();
}

void AddGiven(json::Value& parameters, Arguments arguments) {
    for (const auto& [key, value] : arguments) {
        // Only null and empty text count as absent. False and 0 are real answers and are kept, so
        // a level of 0 is sent while an unset level has no key.
        const bool isAbsent = value.IsNull() || (value.IsText() && value.AsText().empty());
        if (!isAbsent) parameters.Set(key, value);
    }
}

void Report(const std::string& name, Arguments arguments) {
    json::Value parameters = json::Value::Object();
    AddGiven(parameters, arguments);
    Scheduler().Schedule(name, std::move(parameters));
}

void ReportMission(const char* name, const WexaAnalytics::Mission& mission, std::optional<int> userScore,
                   Arguments more) {
    // Only a warning: the event still goes out, but without missionID, because AddGiven drops the
    // empty text.
    if (mission.id.empty()) Log::Warning("{}: the mission {} has no id", name, mission.name);
    json::Value parameters = json::Value::Object();
    AddGiven(parameters, {{"isTutorial", mission.isTutorial},
                          {"missionType", mission.type},
                          {"missionName", mission.name},
                          {"missionID", mission.id},
                          {"userScore", ToValue(userScore)},
                          {"missionAttempt", ToValue(mission.attempt)}});
    // Added after the common fields, with the same rule for absent values.
    AddGiven(parameters, more);
    Scheduler().Schedule(name, std::move(parameters));
}

// Null data is dropped by AddGiven, so an event without data has no additionalData key.
json::Member Additional(const json::Value& data) {
    return {"additionalData", data};
}

}  // namespace

void WexaAnalytics::SetPlayerLevel(int playerLevel) {
    Scheduler().globalParameters.Set("userLevel", playerLevel);
}

void WexaAnalytics::SetTutorial(bool tutorialState, Text trackMission) {
    // These bypass AddGiven, so an empty trackMission replaces the earlier mission instead of
    // leaving it in place.
    Scheduler().globalParameters.Set("isTutorial", tutorialState).Set("tutorialMission", trackMission);
}

void WexaAnalytics::SetSoftCurrency(int softCurrency) {
    Scheduler().globalParameters.Set("currentSoftBalance", softCurrency);
}

void WexaAnalytics::SetBuildVersion(Text buildVersion) {
    Scheduler().globalParameters.Set("buildVersion", buildVersion);
}

// Merges entry by entry: a repeated key takes the new value with a warning, and keys not mentioned
// stay until ClearGlobalData removes them.
void WexaAnalytics::SetGlobalAdditionalData(Data entries) {
    json::Value& globalData = Scheduler().globalData;
    for (const auto& [key, value] : entries.Members()) {
        if (globalData.Has(key)) Log::Warning("key {} already exists in the dictionary, overriding...", key);
        globalData.Set(key, value);
    }
}

void WexaAnalytics::ClearGlobalData(Text key) {
    Scheduler().globalData.Remove(key);
}

void WexaAnalytics::AbCohort(Text experimentName, Text experimentCohort, Data data) {
    // The name becomes the key under which the cohort is stored, so a call without one is logged
    // and dropped.
    if (experimentName.empty()) {
        Log::Error("AbCohort: experimentName cannot be null or empty");
        return;
    }
    // The first cohort wins: a later call for the same experiment changes neither the cohort nor
    // its data.
    if (Scheduler().abCohorts.Has(experimentName)) return;
    // An array keeps the cohort and its data together: cohort "B" alone is stored as ["B"], and
    // with data {"step": 2} as ["B", {"step": 2}].
    json::Value cohort = json::Value::Array({experimentCohort});
    if (!data.IsNull()) cohort.Add(data);
    Scheduler().abCohorts.Set(experimentName, std::move(cohort));
}

void WexaAnalytics::ReleaseEvents() {
    // Works one way: nothing makes the scheduler hold again, so later events are sent as they are
    // reported.
    Scheduler().Release();
}

// A debug event goes by its message; every other event by its kind.
void WexaAnalytics::DebugEvent(Text message, Data data) {
    Report(message, {Additional(data)});
}

void WexaAnalytics::ErrorEvent(ErrorEventType type, Text message, Data data) {
    // An empty message is left out, while the type is passed in every case.
    Report("ErrorEvent", {{"errorType", ToValue(type)}, {"message", message}, Additional(data)});
}

void WexaAnalytics::PredictionResult(Text modelName, Text modelVersion, Text modelInput, Text modelOutput, Data data) {
    Report("PredictionResult", {{"modelName", modelName},
                                {"modelVersion", modelVersion},
                                {"modelInput", modelInput},
                                {"modelOutput", modelOutput},
                                Additional(data)});
}

void WexaAnalytics::InterstitialShow(Text placement, Text network, std::optional<int> level, Data data) {
    // The level is optional, so an ad shown outside a level simply has no such key.
    Report("InterstitialShow",
           {{"placement", placement}, {"network", network}, {"level", ToValue(level)}, Additional(data)});
}

void WexaAnalytics::RewardVideoShow(Text placement, Text network, std::optional<int> level, Data data) {
    Report("RewardVideoShow",
           {{"placement", placement}, {"network", network}, {"level", ToValue(level)}, Additional(data)});
}

void WexaAnalytics::RewardVideoCollect(Text placement, const Reward& reward, std::optional<int> level, Data data) {
    // The reward is required here, so it is sent even when it has neither name nor products.
    Report("RewardVideoCollect",
           {{"placement", placement}, {"reward", ToValue(reward)}, {"level", ToValue(level)}, Additional(data)});
}

void WexaAnalytics::ItemCollected(const Reward& reward, Data data) {
    Report("ItemCollected", {{"reward", ToValue(reward)}, Additional(data)});
}

void WexaAnalytics::ItemActioned(Text action, Text itemID, Text itemName, Text itemType, Data data,
                                 MaybeReward reward) {
    // The optional reward leaves no key when unset, unlike the required one of ItemCollected.
    Report("ItemActioned", {{"action", action},
                            {"itemID", itemID},
                            {"itemName", itemName},
                            {"itemType", itemType},
                            Additional(data),
                            {"reward", ToValue(reward)}});
}

void WexaAnalytics::ShopEntered(Text shopName, Text shopID, Text shopType, Data data) {
    Report("ShopEntered", {{"shopName", shopName}, {"shopID", shopID}, {"shopType", shopType}, Additional(data)});
}

void WexaAnalytics::Achievement(const Reward& reward, Text achievementID, Text achievementName, Data data) {
    Report("Achievement", {{"reward", ToValue(reward)},
                           {"achievementID", achievementID},
                           {"achievementName", achievementName},
                           Additional(data)});
}

void WexaAnalytics::UiInteraction(Text action, Text name, Text location, Text type, Data data) {
    Report("UiInteraction",
           {{"uiAction", action}, {"uiName", name}, {"uiLocation", location}, {"uiType", type}, Additional(data)});
}

void WexaAnalytics::PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName, Data data) {
    // Takes the mission's details singly and not through ReportMission, so an empty missionID is
    // left out without a warning. The attempt is a plain number and is sent even when 0.
    Report("PowerUpUsed", {{"missionID", missionID},
                           {"missionType", missionType},
                           {"missionAttempt", missionAttempt},
                           {"powerUpName", powerUpName},
                           Additional(data)});
}

// The transaction is taken by value because its ids may be filled in below, which must not change
// the caller's copy.
void WexaAnalytics::InAppPurchase(Transaction transaction, Data data, Text productID, Text transactionID,
                                  Text placement, ReceiptStatus receiptStatus, bool isTestPurchase) {
    // Listed in the order of ReceiptStatus, so Success, with value 1, picks the second name. A
    // status added to the enum needs a name here too, or the lookup runs past the end.
    constexpr const char* StatusNames[] = {"NoValidation", "Success", "Failure"};
    // The transaction's own ids win. With productID "gems" in the transaction and "coins" as the
    // argument, "gems" is sent; the argument counts only when the transaction has none.
    if (transaction.productID.empty()) transaction.productID = productID;
    if (transaction.transactionID.empty()) transaction.transactionID = transactionID;
    Report("InAppPurchase", {{"transaction", ToValue(transaction)},
                             {"placement", placement},
                             {"receiptStatus", StatusNames[static_cast<int>(receiptStatus)]},
                             {"isTestPurchase", isTestPurchase},
                             Additional(data)});
}

void WexaAnalytics::GiftSent(const Reward& gift, Text recipientID, Text uniqueTracking, Data data) {
    // Shares the uniqueTracking key with GiftReceived, so the two events can be matched when
    // callers pass the same value.
    Report(
        "GiftSent",
        {{"gift", ToValue(gift)}, {"recipientID", recipientID}, {"uniqueTracking", uniqueTracking}, Additional(data)});
}

void WexaAnalytics::GiftReceived(const Reward& gift, Text senderID, bool accepted, Text uniqueTracking, Data data) {
    // A refused gift is sent as giftAccepted false, since false does not count as absent.
    Report("GiftReceived", {{"gift", ToValue(gift)},
                            {"senderID", senderID},
                            {"giftAccepted", accepted},
                            {"uniqueTracking", uniqueTracking},
                            Additional(data)});
}

void WexaAnalytics::SocialConnect(Text connectedUserID, Text socialAlias, Text socialPlatform, Data data,
                                  MaybeReward reward) {
    Report("SocialConnect", {{"connectedUserId", connectedUserID},
                             {"socialAlias", socialAlias},
                             {"socialPlatform", socialPlatform},
                             Additional(data),
                             {"reward", ToValue(reward)}});
}

void WexaAnalytics::Social(Text socialType, Data data, MaybeReward reward) {
    Report("Social", {{"socialType", socialType}, Additional(data), {"reward", ToValue(reward)}});
}

void WexaAnalytics::InviteSent(Text uniqueTracking, Text inviteType, const std::vector<std::string>& recipients,
                               Data data) {
    // An empty list would pass AddGiven, which tests only for null and empty text, so it is turned
    // into null here to leave the key out.
    Report("InviteSent", {{"uniqueTracking", uniqueTracking},
                          {"inviteType", inviteType},
                          {"recipients", recipients.empty() ? json::Value() : ToValue(recipients)},
                          Additional(data)});
}

void WexaAnalytics::InviteReceived(Text senderID, Text uniqueTracking, Text inviteType, std::optional<bool> accepted,
                                   Data data) {
    // The answer has three states: true and false are sent, and an unset one, for an invite not
    // yet answered, leaves inviteAccepted out.
    Report("InviteReceived", {{"senderID", senderID},
                              {"uniqueTracking", uniqueTracking},
                              {"inviteType", inviteType},
                              {"inviteAccepted", ToValue(accepted)},
                              Additional(data)});
}

void WexaAnalytics::MissionStarted(const Mission& mission, Data data) {
    // No score exists at the start, so the empty optional keeps userScore out of the event.
    ReportMission("MissionStarted", mission, {}, {Additional(data)});
}

void WexaAnalytics::MissionStep(const Mission& mission, int userScore, Data data, MaybeReward reward, Text stepName) {
    // The score is a plain number from here on, so even 0 is sent; the reward and stepName go only
    // when given.
    ReportMission("MissionStep", mission, userScore,
                  {Additional(data), {"reward", ToValue(reward)}, {"stepName", stepName}});
}

void WexaAnalytics::MissionCompleted(const Mission& mission, int userScore, Data data, MaybeReward reward) {
    ReportMission("MissionCompleted", mission, userScore, {Additional(data), {"reward", ToValue(reward)}});
}

void WexaAnalytics::MissionFailed(const Mission& mission, int userScore, Data data, Text failReason) {
    // An empty failReason is left out, so the event alone still says that the mission failed.
    ReportMission("MissionFailed", mission, userScore, {Additional(data), {"failReason", failReason}});
}

void WexaAnalytics::MissionAbandoned(const Mission& mission, int userScore, Data data) {
    ReportMission("MissionAbandoned", mission, userScore, {Additional(data)});
}

}  // namespace tandix
