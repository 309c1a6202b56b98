#pragma once

#include <optional>
#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/record/RLDynamicDifficultyData.h"

namespace tandix {

struct ModelReply;

/// The client of the model that, told how a level went, sets the time of the next.
class DynamicDifficultyController : public Component {
public:
    void SendRequestForLevelComplete(int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                     int nextLevelItemsGiven, int nextLevelTimeGiven, const std::string& endingEvent,
                                     bool timerUsed, int freezesUsed, bool magnetUsed, int hintsUsed,
                                     float matchVelocity);

    /// The last answer of this run; null before the first.
    static const RLDynamicDifficultyData* GetResults();

private:
    void ProcessReply(const ModelReply& reply, const json::Value& features);
    void LogError(const std::string& line) const { _logController.Log(ZundLogLevels::Error, line); }

    std::optional<RLDynamicDifficultyData> _result;
    ZundLogController _logController{ZundLogLevels::Log, "DynamicDifficultyController"};
};

}  // namespace tandix
