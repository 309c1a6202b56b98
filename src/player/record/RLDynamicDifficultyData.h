#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

struct RLDynamicDifficultyDataResult {
    std::string level_consequence;
    std::string next_level_start_timer_action;
    // -1 when the answer leaves them out, as analytics reports them
    float next_level_start_timer_action_prob = -1;
    int next_level_start_timer_balance = -1;  // seconds; only above 0 does it set the next level's time
    int next_level_start_timer_step = -1;
    std::string status;

    void Fields(json::Fields& f) {
        f("level_consequence", level_consequence);
        f("next_level_start_timer_action", next_level_start_timer_action);
        f("next_level_start_timer_action_prob", next_level_start_timer_action_prob);
        f("next_level_start_timer_balance", next_level_start_timer_balance);
        f("next_level_start_timer_step", next_level_start_timer_step);
        f("status", status);
    }
};

// The difficulty model's answer for one finished level.
struct RLDynamicDifficultyData {
    std::string ts;
    std::string model_name;
    std::string model_version;
    std::string user_id;
    std::string app_id;
    std::string app_version;
    std::string platform;
    std::vector<RLDynamicDifficultyDataResult> result;  // only the first entry is used
    std::string request_id;
    std::string status;
    std::string error;

    void Fields(json::Fields& f) {
        f("ts", ts);
        f("model_name", model_name);
        f("model_version", model_version);
        f("user_id", user_id);
        f("app_id", app_id);
        f("app_version", app_version);
        f("platform", platform);
        f("result", result);
        f("request_id", request_id);
        f("status", status);
        f("error", error);
    }
};

// The form the player record has room for. Nothing stores one.
struct RLDynamicDifficultySaveData {
    bool valid = false;
    RLDynamicDifficultyData data;

    void Fields(json::Fields& f) { f("valid", valid)("data", data); }
};

}  // namespace tandix
