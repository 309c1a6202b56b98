#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

// One choice of the bandit.
struct ExperimentalIAP {
    std::string pick_id;  // a product id or the name of a setting
    std::string placement_id;
    json::Value contents;  // name to number or text
    int value = 0;
    std::string value_prop;  // a number

    void Fields(json::Fields& f) {
        f("pick_id", pick_id);
        f("placement_id", placement_id);
        f("contents", contents);
        f("value", value);
        f("value_prop", value_prop);
    }
};

// A map from names to picks that keeps the order of insertion, since offers are shown in reply order.
class MABPicks : public std::vector<std::pair<std::string, ExperimentalIAP>> {
public:
    using key_type = std::string;
    using mapped_type = ExperimentalIAP;

    // Adds the name when it is missing.
    ExperimentalIAP& operator[](const std::string& name) {
        for (auto& [key, pick] : *this) {
            if (key == name) return pick;
        }
        return emplace_back(name, ExperimentalIAP{}).second;
    }
};

struct MABDataResult {
    std::string arm_id;
    float arm_weight = 0;
    std::string variant;
    std::string segment;
    bool from_cache = false;
    MABPicks picks;  // by name, in reply order

    void Fields(json::Fields& f) {
        f("arm_id", arm_id);
        f("arm_weight", arm_weight);
        f("variant", variant);
        f("segment", segment);
        f("from_cache", from_cache);
        f("picks", picks);
    }
};

// The bandit service's answer for one experiment.
struct MABData {
    std::string ts;
    std::string model_name;
    std::string model_version;
    std::vector<MABDataResult> result;  // only the first entry is used
    std::string experiment_name;
    std::string user_segment;
    std::string request_id;
    std::string status;
    std::string error;

    void Fields(json::Fields& f) {
        f("ts", ts);
        f("model_name", model_name);
        f("model_version", model_version);
        f("result", result);
        f("experiment_name", experiment_name);
        f("user_segment", user_segment);
        f("request_id", request_id);
        f("status", status);
        f("error", error);
    }
};

// Those of the first result. Null, which means "no answer", when there are none.
const MABPicks* PicksOf(const MABData* data);

// A validated answer, as the player record keeps it.
struct MABSaveData {
    bool valid = false;
    MABData data;
    std::vector<ExperimentalIAP> picks;
    std::vector<int> pickContents;  // one amount for each pick that has contents

    // `contentKey` names the amount to keep of each pick.
    static MABSaveData From(const MABData& data, std::string_view contentKey);

    void Fields(json::Fields& f) {
        f("valid", valid);
        f("data", data);
        f("picks", picks);
        f("pickContents", pickContents);
    }
};

struct RemoveAdsData : MABSaveData {};

}  // namespace tandix
