#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

namespace tandix {

class ChurnController : public Component {
public:
    /// Reports the experiments of the churn model and of the level designs.
    void LogEvents();

    struct ChurnModelDataResult {
        std::string db_ts;
        float L4_churn_prob = 0;

        void Fields(json::Fields& f) { f("db_ts", db_ts)("L4_churn_prob", L4_churn_prob); }
    };

    struct ChurnModelData {
        std::optional<std::vector<ChurnModelDataResult>> result;
        std::string status;  // "ok" on success

        void Fields(json::Fields& f) { f("result", result)("status", status); }
    };

    // Once for each request; null when it failed.
    Event<const ChurnModelData*> OnResponseProcessed;

    void SendRequest();
};

}  // namespace tandix
