/*
 * Asks a churn model for a prediction and reports the outcome. SendRequest gathers the player's
 * counters as features and posts them; a copy travels with the callback, so ProcessReply reports
 * what the model was asked even if the counters have moved on since. Listeners hear the outcome
 * first, analytics second. LogEvents stands apart from that path and reports the experiment
 * records together with the status kept on the player.
 */
#include "ads/models/ChurnController.h"

#include "ads/Collaborators.h"
#include "ads/models/LevelConfig.h"
#include "ads/models/ModelRequest.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "platform/device/Device.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/PlayerStatsDTO.h"

namespace tandix {
namespace {

using json::Value;

const ChurnDataModelDTO& ChurnConfig() {
    return *ads::Config().ChurnDataModelConfig;
}

// The model takes every number as a text.
Value CollectFeatures() {
    UserController& player = Player();
    const PlayerStatsDTO& stats = player.GetPlayerStats();
    Value features;
    // Formatting with `{}` turns a count of 3 into the text "3", whatever number type the getter
    // returns.
    const auto add = [&features](const char* name, auto number) { features.Set(name, fmt::format("{}", number)); };
    add("Interstitial", player.GetInterstitialShowCount());
    add("IapRev", player.GetTotalPaymentAmount());
    add("CoinClaimedCount", player.GetFreeCoinsClaimedCount());
    add("Lv2StartSession", stats.GetSessionsAtLevelStart(2));
    add("Lv3StartSession", stats.GetSessionsAtLevelStart(3));
    add("Lv3CompleteTimeInApp", stats.GetTimeInAppAtLevelComplete(3));
    add("Lv3CompleteDay", stats.GetDaysSinceInstallWhenCompletingLevel(3));
    add("Lv2Attempts", stats.GetLevelAttempts(2));
    add("Lv3Attempts", stats.GetLevelAttempts(3));
    add("Lv2Stars", stats.GetLevelCompleteStars(2));
    add("Lv3Stars", stats.GetLevelCompleteStars(3));
    add("Lv2Velocity", stats.GetLevelMatchVelocity(2));
    add("Lv3Velocity", stats.GetLevelMatchVelocity(3));
    add("ShopEntered", player.GetShopEnteredCount());
    add("Rv", player.GetRewardedVideoShowCount());
    add("RvStar", stats.GetRvStarMultiplierWatchedForLevel(3));
    return features;
}

// A failed request arrives here as a default record, which reports "failed" for status, model and
// version and a probability of 0. Read the status with the number, since 0 alone could also be a
// real prediction.
void ReportPrediction(const ChurnController::ChurnModelData& data, const Value& features) {
    const std::string status = OrElse(data.status, "failed");
    const std::string modelName = OrElse(data.model_name, "failed");
    const float probability = data.result && !data.result->empty() ? data.result->front().L4_churn_prob : 0;
    const AnalyticsData details = {
        {"experiment_name", ChurnConfig().experimentName},
        {"variant", ChurnConfig().variant},
        {"status", status},
        {"model_name", modelName},
    };
    Player().SetChurnModelResultStatus(status);
    WexaAnalytics::PredictionResult(modelName, OrElse(data.model_version, "failed"), json::Write(features),
                                    json::Write(Value::Object({{"churn_prob", probability}})), details);
}

template <class Record>
void ReportCohort(const Record& record) {
    // A record with no experiment name reports no cohort. The threshold and intervention below
    // come from the churn record even when a level design is being reported.
    if (record.experimentName.empty()) return;
    WexaAnalytics::AbCohort(record.experimentName, record.variant,
                            {{"threshold", ChurnConfig().level4ChurnProbabilityThreshold},
                             {"intervention", ChurnConfig().useIntervention}});
}

}  // namespace

void ChurnController::SendRequest() {
    const Value features = CollectFeatures();
    Value payload = Value::Object({{"user_id", Device::UniqueId()}, {"endpoint_name", ChurnService.endpointName}});
    AddAppIdentity(payload);
    payload.Set("features", features);
    SendModelRequest(ChurnService, SharedModelKey(), payload,
                     {this, [this, features](const ModelReply& reply) { ProcessReply(reply, features); }});
}

void ChurnController::ProcessReply(const ModelReply& reply, const Value& features) {
    std::optional<ChurnModelData> data;
    if (reply.IsSuccess()) {
        data = json::Read<ChurnModelData>(reply.plaintext.value_or(""));
        if (!data)
            _logController.Log(ZundLogLevels::Error,
                               "Caught exception during deserialization of Churn model json: not a record");
    } else {
        _logController.Log(ZundLogLevels::Error, "Churn model request Failed: " + reply.error);
    }
    // Listeners get a pointer to a local record, valid only during Raise, so they must copy what
    // they keep. They run before ReportPrediction stores the new status on the player.
    OnResponseProcessed.Raise(data ? &*data : nullptr);
    ReportPrediction(data.value_or(ChurnModelData{}), features);
}

void ChurnController::LogEvents() {
    const ConfigController& config = ads::Config();
    const bool isChurning = Player().IsUsingChurnLevelDesignData();
    WexaAnalytics::DebugEvent(ChurnConfig().experimentName,
                              {{"variant", ChurnConfig().variant}, {"status", Player().GetChurnModelReturnStatus()}});
    ReportCohort(ChurnConfig());
    // One flag picks both designs, so the scripted and the cycle cohort come from the same side,
    // churn or default.
    ReportCohort(isChurning ? *config.LevelDesignScriptedChurnConfig : *config.LevelDesignScriptedDefaultConfig);
    ReportCohort(isChurning ? *config.LevelDesignCycleChurnConfig : *config.LevelDesignCycleDefaultConfig);
}

}  // namespace tandix
