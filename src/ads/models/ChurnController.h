#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct ModelReply;

/// The client of the model that predicts, from the first three levels, whether the player will leave at the fourth.
class ChurnController : public Component {
public:
    struct ChurnModelDataResult {
        std::string db_ts;
        float L4_churn_prob = 0;

        void Fields(json::Fields& f) { f("db_ts", db_ts)("L4_churn_prob", L4_churn_prob); }
    };

    struct ChurnModelData {
        std::string ts;
        std::string model_name;
        std::string model_version;
        std::string user_id;
        std::string app_id;
        std::string app_version;
        std::string platform;
        std::optional<std::vector<ChurnModelDataResult>> result;
        std::string status;  // "ok" on success

        void Fields(json::Fields& f) {
            f("ts", ts)("model_name", model_name)("model_version", model_version)("user_id", user_id);
            f("app_id", app_id)("app_version", app_version)("platform", platform)("result", result)("status", status);
        }
    };

    /// Once for each request; null when it failed.
    Event<const ChurnModelData*> OnResponseProcessed;

    void SendRequest();
    /// Reports the experiments of the churn model and of the level designs.
    static void LogEvents();

private:
    void ProcessReply(const ModelReply& reply, const json::Value& features);

    ZundLogController _logController{ZundLogLevels::Log, "ChurnController"};
};

}  // namespace tandix
