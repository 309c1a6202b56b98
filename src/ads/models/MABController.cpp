/*
 * Asks the bandit service for an experiment's variant and keeps the answer where the rest of the
 * game can look it up. A request needs the install's attribution, so SendRequest either asks at
 * once or parks the name until the attribution SDK reports in. A successful reply passes through
 * OnReply and, after a delay, ProcessReply, which stores it in a run-wide table, labels later
 * analytics with it and lets the event go out. GetResults reads that same table.
 */
#include "ads/models/MABController.h"

#include <map>

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "ads/models/ModelRequest.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "platform/device/Device.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Text.h"
#include "player/record/SkipItsDTO.h"

namespace tandix {
namespace {

using json::Value;

constexpr float ProcessingDelay = 2;

// A missing key means that no answer has been stored for the experiment, while a key without a
// value means that one came but was unusable. GetResults returns null for both and logs only the
// first.
struct BanditResults {
    std::map<std::string, std::optional<MABData>> byExperiment;  // none for an empty answer
    std::optional<MABData> defaultMABData;
};

// Analytics gets the name in lower case, but the request and the result table keep the caller's
// spelling: "Exp_A" is reported as "exp_a" and must still be looked up as "Exp_A".
AnalyticsData Origin(const std::string& experimentName) {
    return {{"experiment_name", text::ToLower(experimentName)}, {"endpoint_name", BanditService.endpointName}};
}

MABDataResult FirstResult(const MABData& data) {
    return data.result.empty() ? MABDataResult{} : data.result.front();
}

std::string VariantOf(const MABData& data) {
    return OrElse(FirstResult(data).variant, "null data, result, or variant");
}

void ReportPrediction(const std::string& experimentName, const MABData& data) {
    const MABDataResult result = FirstResult(data);
    Value picks = Value::Object();
    for (const auto& [name, pick] : result.picks) {
        picks.Set(name, Value::Object({{"pick_id", pick.pick_id}, {"contents", pick.contents}, {"value", pick.value}}));
    }
    // This input is rebuilt for the report and is not the payload sent: Ask identifies the user by
    // ad id, this by the device's id.
    const Value input =
        Value::Object({{"idfv", Device::UniqueId()}, {"experiment_name", text::ToLower(experimentName)}});
    const Value output = Value::Object({
        {"arm_id", OrElse(result.arm_id, "null data or arm_id")},
        {"request_id", OrElse(data.request_id, "null data or request_id")},
        {"from_cache", result.from_cache},
        {"picks", picks},
    });
    WexaAnalytics::AbCohort(text::ToLower(experimentName), VariantOf(data));
    WexaAnalytics::PredictionResult(OrElse(data.model_name, "null data or model_name"),
                                    OrElse(data.model_version, "null data or model_version"), json::Write(input),
                                    json::Write(output), Origin(experimentName));
}

// Whichever experiment it concerns, the second event goes to that of the skip-its record.
void ReportBadReply(const std::string& experimentName, const std::string& message) {
    MABController::LogErrorEvents(message, experimentName, ads::Config().SkipItsConfig->experimentName);
}

}  // namespace

// An attribution passed in wins over the SDK's own. Without an initialized SDK and a known
// attribution the name is queued, and initialization is awaited first, since it may bring the
// attribution with it.
void MABController::SendRequest(const std::string& experimentName,
                                const std::optional<InstallAttribution>& attribution) {
    AdjustController& adjust = *Controllers().AdjustController();
    const std::optional<InstallAttribution>& known = attribution ? attribution : adjust.GetAttribution();
    if (adjust.IsInitialized && known) return Ask(experimentName, *known);

    _savedExperimentNames.push_back(experimentName);
    if (!adjust.IsInitialized) {
        // Removing before adding keeps a single subscription however many names are queued; one
        // call of the handler drains them all.
        adjust.OnInitializedCallback.RemoveAll(this);
        adjust.OnInitializedCallback.Add(this, &MABController::OnAdjustInitialized);
    } else {
        adjust.OnAdjustAttributionChangedCallback.RemoveAll(this);
        adjust.OnAdjustAttributionChangedCallback.Add(this, &MABController::OnAdjustAttributionChanged);
    }
}

void MABController::OnAdjustInitialized() {
    Controllers().AdjustController()->OnInitializedCallback.RemoveAll(this);
    // The list is emptied before the loop because SendRequest may append to it again. With two
    // names queued and the attribution still unknown, both return to the list and now wait for the
    // attribution change; looping over the member itself would invalidate the iteration.
    for (const std::string& name : std::exchange(_savedExperimentNames, {})) SendRequest(name);
}

void MABController::OnAdjustAttributionChanged(const InstallAttribution& attribution) {
    Controllers().AdjustController()->OnAdjustAttributionChangedCallback.RemoveAll(this);
    // Passing the attribution on spares SendRequest from asking the SDK for it again.
    for (const std::string& name : std::exchange(_savedExperimentNames, {})) SendRequest(name, attribution);
}

void MABController::Ask(const std::string& experimentName, const InstallAttribution& attribution) {
    // This key lives in memory only and is separate from SharedModelKey. The reply is opened with
    // the key its request was sealed with.
    if (_key.empty()) _key = crypto::GenerateFernetKey();
    Value payload = Value::Object({{"user_id", Player().GetAdId()}});
    AddAppIdentity(payload);
    payload.Set("endpoint_name", BanditService.endpointName);
    payload.Set("experiment_name", experimentName);
    payload.Set("user_attributes", Value::Object({
                                       {"network", attribution.Network},
                                       {"campaign", attribution.Campaign},
                                       {"fb_install_referrer", attribution.FbInstallReferrer},
                                       {"country", Controllers().AdvertisementController()->GetCountryCode()},
                                   }));
    payload.Set("key", _key);
    payload.Set("ignore_cache", false);
    SendModelRequest(BanditService, _key, payload,
                     {this, [this, experimentName](const ModelReply& reply) { OnReply(experimentName, reply); }});
}

void MABController::OnReply(const std::string& experimentName, const ModelReply& reply) {
    if (!reply.wasSent) {
        _logController.Log(ZundLogLevels::Error, "Exception occurred while trying to get MAB request for experiment " +
                                                     experimentName + ": " + reply.error);
        return LogErrorEvent(ErrorEventType::Error, reply.error, 0, experimentName);
    }
    if (!reply.IsSuccess()) {
        _logController.Log(ZundLogLevels::Error,
                           "Categorical MAB request failed for experiment " + experimentName + ": " + reply.error);
        // The status argument is dropped by LogErrorEvent, so a 503 reaches analytics only through
        // the error text, "HTTP status 503". No result is stored and no event announced on this
        // path.
        return LogErrorEvent(ErrorEventType::Error, reply.error, reply.status, experimentName);
    }
    // The reply is captured by value because the reference ends with this call. Until the delay
    // has passed, GetResults does not know the answer.
    After(ProcessingDelay, [this, experimentName, reply] {
        if (ProcessReply(experimentName, reply)) ads::Bus().SendEvent(MABInitializedEvent(experimentName));
    });
}

// Missing plaintext is reported and announced, but leaves the table untouched. Empty plaintext,
// which ReadReply gives when decryption fails, is stored as no value and announced. Text that does
// not parse is replaced by the default data; only when there is none does this return false.
bool MABController::ProcessReply(const std::string& experimentName, const ModelReply& reply) const {
    if (!reply.plaintext) {
        ReportBadReply(experimentName, "deserialization_exception");
        return true;
    }

    BanditResults& results = Global<BanditResults>();
    std::optional<MABData> data = json::Read<MABData>(*reply.plaintext);
    // Tested before `!data`, so that a reply that could not be decrypted does not fall back to the
    // default data.
    if (reply.plaintext->empty()) {
        _logController.Log(ZundLogLevels::Error, "Error decrypting Categorical MAB model data for experiment " +
                                                     experimentName + ": invalid token");
    } else if (!data) {
        LogErrorEvent(ErrorEventType::Error, "No data found for specified experiment, falling back to default data", 0,
                      experimentName);
        data = results.defaultMABData;
        if (!data) {
            LogErrorEvent(ErrorEventType::Error, "No client - side default MAB data object found", 0, experimentName);
            return false;
        }
    }

    results.byExperiment[experimentName] = data;
    SetAnalyticsGlobalAdditionalData(experimentName, data ? &*data : nullptr);
    if (!data) {
        ReportBadReply(experimentName, "deserialization_error");
    } else {
        // An answer that carries its own error is still stored, reported and announced.
        if (!data->error.empty()) ReportBadReply(experimentName, data->error);
        _logController.Log(fmt::format("Categorical MAB model data for experiment {}: model {}, variant {}",
                                       experimentName, data->model_name, VariantOf(*data)));
        ReportPrediction(experimentName, *data);
    }
    WexaAnalytics::DebugEvent("prediction_request", Origin(experimentName));
    return true;
}

// The pointer leads into the shared table, and a later answer for the same experiment overwrites
// or clears what it points to, so don't keep it across requests.
const MABData* MABController::GetResults(const std::string& experimentName) {
    const auto& results = Global<BanditResults>().byExperiment;
    const auto found = results.find(experimentName);
    if (found != results.end()) return found->second ? &*found->second : nullptr;
    Controllers().MabController->_logController.Log("MABController: Experiment " + experimentName + " not found");
    return nullptr;
}

// Has to be set before a reply is processed to be of use to it; replies already handled are not
// revisited.
void MABController::SetDefaultMABData(MABData data) {
    Global<BanditResults>().defaultMABData = std::move(data);
}

void MABController::SetAnalyticsGlobalAdditionalData(const std::string& experimentName, const MABData* data) {
    const MABData answer = data ? *data : MABData{};
    const MABDataResult result = FirstResult(answer);
    Value identity = Value::Object({
        {"model_name", OrElse(answer.model_name, "null data or model_name")},
        {"variant", VariantOf(answer)},
        {"arm_id", OrElse(result.arm_id, "null data, result or arm_id")},
        {"request_id", OrElse(answer.request_id, "null data or request_id")},
    });
    if (!result.segment.empty()) identity.Set("segment", result.segment);

    const std::string name = text::ToLower(experimentName);
    // The old entry is cleared first, so that a segment from an earlier answer does not outlive it
    // when the new one has none.
    WexaAnalytics::ClearGlobalData(name);
    WexaAnalytics::SetGlobalAdditionalData(Value::Object({{name, identity}}));
}

void MABController::LogErrorEvent(ErrorEventType type, const std::string& message, int /*status*/,
                                  const std::string& experimentName, const std::string& /*variant*/) {
    WexaAnalytics::ErrorEvent(type, message, Origin(experimentName));
}

void MABController::LogErrorEvents(const std::string& message, const std::string& experimentName,
                                   const std::string& recordExperimentName, const std::string& recordVariant) {
    LogErrorEvent(ErrorEventType::Error, message, 0, experimentName);
    LogErrorEvent(ErrorEventType::Error, message, 0, recordExperimentName, recordVariant);
}

}  // namespace tandix
