#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/AttributionRecords.h"
#include "player/record/MABData.h"

namespace tandix {

enum class ErrorEventType;
struct ModelReply;

/// The client of the bandit, which picks the variants of ad pacing and of offers. Answers are kept for this run and
/// announced by `MABInitializedEvent`.
class MABController : public Component {
public:
    /// Asks in the background, as soon as the install's attribution is known.
    void SendRequest(const std::string& experimentName, const std::optional<InstallAttribution>& attribution = {});

    /// Null while the experiment has no result.
    static const MABData* GetResults(const std::string& experimentName);
    /// Stands in for an answer that cannot be parsed.
    static void SetDefaultMABData(MABData data);
    /// Names the result in every later analytics event.
    static void SetAnalyticsGlobalAdditionalData(const std::string& experimentName, const MABData* data);
    /// `status` and `variant` are taken and not sent.
    static void LogErrorEvent(ErrorEventType type, const std::string& message, int status,
                              const std::string& experimentName, const std::string& variant = "");
    /// One error event for the bandit's experiment and one for the remote record's.
    static void LogErrorEvents(const std::string& message, const std::string& experimentName,
                               const std::string& recordExperimentName, const std::string& recordVariant = "");

private:
    void OnAdjustInitialized();
    void OnAdjustAttributionChanged(const InstallAttribution& attribution);
    void Ask(const std::string& experimentName, const InstallAttribution& attribution);
    void OnReply(const std::string& experimentName, const ModelReply& reply);
    /// False when there is nothing to announce.
    bool ProcessReply(const std::string& experimentName, const ModelReply& reply) const;

    std::string _key;  // made for the first request, and kept for the run
    std::vector<std::string> _savedExperimentNames;
    ZundLogController _logController{ZundLogLevels::Log, "MABController"};
};

}  // namespace tandix
