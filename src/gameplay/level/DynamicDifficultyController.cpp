/*
 * Describes a finished level and the player's state to a prediction model and keeps the answer.
 * SendRequestForLevelComplete builds the features and sends them; the reply comes back later
 * through ProcessReply, which sorts failures from answers, stores a usable one in `_result` and
 * passes it to analytics together with the features that led to it. GetResults hands out that
 * stored answer, so it has something to give only after a reply has been accepted.
 */
#include "gameplay/level/DynamicDifficultyController.h"

#include "ads/Collaborators.h"
#include "ads/models/ModelRequest.h"
#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/time/Calendar.h"
#include "economy/boosters/PowerUpController.h"
#include "platform/device/Device.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

using json::Value;

int StockOf(PowerUpTypes type) {
    return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(type).powerUpAmount;
}

void ReportError(const std::string& message, const std::string& requestId) {
    WexaAnalytics::ErrorEvent(ErrorEventType::Error, message,
                              {{"endpoint_name", DifficultyService.endpointName}, {"request_id", requestId}});
}

void ReportPrediction(const RLDynamicDifficultyData& data, const Value& features) {
    // A copy, so that the fallback texts below go to analytics only and never into the stored
    // answer. An empty result list is reported as a default record filled with those texts.
    RLDynamicDifficultyDataResult result = data.result.empty() ? RLDynamicDifficultyDataResult{} : data.result.front();
    result.level_consequence = OrElse(result.level_consequence, "data, result, or level_consequence is null");
    result.next_level_start_timer_action =
        OrElse(result.next_level_start_timer_action, "data, result, or action is null");
    result.status = OrElse(result.status, "data, result, or status is null");

    const char* endpoint = DifficultyService.endpointName;
    WexaAnalytics::AbCohort(endpoint, OrElse(data.model_name, "null data, result, or model_name"));
    WexaAnalytics::AbCohort(endpoint, text::ToLower(ads::Config().RLDynamicDifficultyModelConfig->experimentName));
    WexaAnalytics::PredictionResult(
        OrElse(data.model_name, "null data or model_name"), OrElse(data.model_version, "null data or model_version"),
        json::Write(features), json::Write(result), {{"request_id", data.request_id}, {"endpoint_name", endpoint}});
}

}  // namespace

void DynamicDifficultyController::SendRequestForLevelComplete(int level, int stars, int attempts, int timeLeft,
                                                              int itemsLeft, int nextLevelItemsGiven,
                                                              int nextLevelTimeGiven, const std::string& endingEvent,
                                                              bool timerUsed, int freezesUsed, bool magnetUsed,
                                                              int hintsUsed, float matchVelocity) {
    UserController& player = Player();
    const int localNow = Controllers().TimeController->GetServerLocalTimestamp();
    // The session figures and booster balances are read here rather than passed in, so they show
    // the state at the moment of this call: a booster spent or granted afterwards is not
    // reflected.
    const Value features = Value::Object({
        {"days_since_install", SaturatingSubtract(localNow, player.GetFirstOpenTimestamp()) / SecondsPerDay},
        {"adj_session_count", player.GetSessionCount()},
        {"adj_time_in_app", player.GetTotalPlayTime()},
        {"current_session_length_s", SaturatingSubtract(localNow, player.GetSessionStartTimestamp())},
        {"iap_revenue_since_last_level_end", player.GetPaymentsSinceLastLevelEnd(true)},
        {"level_num", level},
        {"attempt_num", attempts},
        {"level_match_velocity", matchVelocity},
        {"booster_extra_time_used", timerUsed ? 1 : 0},
        {"booster_freeze_time_used", freezesUsed},
        {"booster_hint_used", hintsUsed},
        {"booster_magnet_used", magnetUsed ? 1 : 0},
        {"level_end_event", endingEvent},
        {"booster_extra_time_balance_at_level_end", StockOf(PowerUpTypes::ExtraTime)},
        {"booster_freeze_time_balance_at_level_end", StockOf(PowerUpTypes::FreezeTime)},
        {"booster_magnet_time_balance_at_level_end", StockOf(PowerUpTypes::Magnet)},
        {"booster_hint_balance_at_level_end", StockOf(PowerUpTypes::Hint)},
        {"level_stars_earned", stars},
        {"level_end_props_count", itemsLeft},
        {"level_end_timer_balance", timeLeft},
        {"next_level_props_count", nextLevelItemsGiven},
        {"next_level_timer_control", nextLevelTimeGiven},
    });

    Value payload = Value::Object({{"user_id", Device::UniqueId()}});
    AddAppIdentity(payload);
    payload.Set("endpoint_name", DifficultyService.endpointName).Set("features", features);
    // The features are captured by value because the reply arrives after this function has
    // returned, and ProcessReply reports them beside the prediction.
    SendModelRequest(DifficultyService, SharedModelKey(), payload,
                     {this, [this, features](const ModelReply& reply) { ProcessReply(reply, features); }});
}

void DynamicDifficultyController::ProcessReply(const ModelReply& reply, const Value& features) {
    if (!reply.IsSuccess()) LogError("RL Dynamic Difficulty model request failed: " + reply.error);
    const auto data = json::Read<RLDynamicDifficultyData>(reply.plaintext.value_or(""));
    // Text that is present but does not parse is unreadable whatever the status. Without any text,
    // only a successful reply counts as unreadable, since a failed one may well have no body and
    // is handled below. Empty text is let through here and, on a successful reply, ends in the
    // last branch.
    const bool isUnreadable = reply.plaintext ? !data && !reply.plaintext->empty() : reply.IsSuccess();
    if (isUnreadable) {
        LogError("Caught process data exception: the reply is not a record");
        return ReportError("deserialization_exception", "deserialization_exception");
    }

    // An error text inside the record does not end the processing: if the request itself
    // succeeded, the record is still stored and reported below.
    if (data && !data->error.empty()) {
        LogError(data->error);
        ReportError(data->error, data->request_id);
    }
    if (!reply.IsSuccess()) {
        const RLDynamicDifficultyData failure = data.value_or(RLDynamicDifficultyData{});
        LogError("Request error. Data status: " + failure.status + ", error: " + failure.error);
        ReportError(OrElse(failure.error, "data or error is null"),
                    OrElse(failure.request_id, "data or request_id is null"));
    } else if (data) {
        // Only this branch writes `_result`, so a failed request leaves the previous answer in
        // force.
        _result = data;
        ReportPrediction(*data, features);
    } else {
        LogError("Error decrypting the data");
        ReportError("deserialization_error", "deserialization_error");
    }
    // Sent for failed requests as well as for good ones, but not for unreadable replies, which
    // returned earlier.
    WexaAnalytics::DebugEvent("prediction_request", {{"endpoint_name", DifficultyService.endpointName}});
}

// Being static, it finds the instance through Controllers(). The pointer leads into the
// controller's own `_result`, so a later reply changes the record it points to; copy what must
// stay fixed. Asking too early is logged as an error.
const RLDynamicDifficultyData* DynamicDifficultyController::GetResults() {
    const DynamicDifficultyController& client = *Controllers().DynamicDifficultyController;
    if (!client._result) client.LogError("There is no dynamic difficulty result");
    return client._result ? &*client._result : nullptr;
}

}  // namespace tandix
