#pragma once

#include "platform/json/Json.h"
#include "player/network/wire/CatalogueEnums.h"

#include <string>
#include <vector>

namespace tandix {

/// One level's design.
struct LevelConfig {
    std::string name;
    int level = 0;  // the level the row is meant for, read only by the override lookup
    int rows = 0;
    int columns = 0;
    int time = 0;                                   // seconds, before difficulty scaling
    std::vector<PairMatchItemTypes> goalItems;      // scavenger stages only
    std::vector<PairMatchItemTypes> itemsToAvoid;   // scavenger stages only
    std::vector<PairMatchItemTypes> scriptedItems;  // put in before the drawn kinds
    int duplicatesMin = 0;
    int duplicatesMax = 0;  // 0 or less switches doubling off
    std::vector<PairMatchTags> pairMatchTags;
    std::vector<int> tagsPercent;  // per tag, 100 where missing
    PairMatchCategories mainCategory = PairMatchCategories::None;
    int mainCategoryPercent = 0;
    PairMatchCategories secondaryCategory = PairMatchCategories::None;
    int secondaryCategoryPercent = 0;
    bool trackDifficulty = false;  // a win may change the difficulty tier even within the scripted list

    void Fields(json::Fields& f) {
        f("name", name)("level", level)("rows", rows)("columns", columns)("time", time)("goalItems", goalItems);
        f("itemsToAvoid", itemsToAvoid)("scriptedItems", scriptedItems)("duplicatesMin", duplicatesMin);
        f("duplicatesMax", duplicatesMax)("pairMatchTags", pairMatchTags)("tagsPercent", tagsPercent);
        f("mainCategory", mainCategory)("mainCategoryPercent", mainCategoryPercent);
        f("secondaryCategory", secondaryCategory)("secondaryCategoryPercent", secondaryCategoryPercent);
        f("trackDifficulty", trackDifficulty);
    }
};

/// A list of levels with the labels of the experiment it belongs to.
struct LevelDesignDTO {
    std::vector<LevelConfig> levelConfigs;
    std::string experimentName;
    std::string variant;

    void Fields(json::Fields& f) {
        f("levelConfigs", levelConfigs)("experimentName", experimentName)("variant", variant);
    }
};

}  // namespace tandix
