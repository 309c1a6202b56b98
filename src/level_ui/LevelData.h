#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

/// An item that a tutorial level brings along.
struct PlacedItem {
    PairMatchItemTypes type{};
    Vec3 position{0};
    Vec3 rotation{0};  // degrees

    void Fields(json::Fields& f) { f("type", type)("position", position)("rotation", rotation); }
};

/// A level asset, as read from assets/Levels. A row of the level design is laid over most of it.
struct LevelData {
    std::string Name;
    PairMatchCategories PairMatchCategory = PairMatchCategories::Random;
    PairMatchCategories SecondaryPairMatchCategory = PairMatchCategories::Random;
    std::vector<PairMatchItemTypes> ScriptedItems;
    std::vector<PairMatchItemTypes> GoalItems;
    std::vector<PairMatchItemTypes> ItemsToAvoid;
    std::vector<tandix::PairMatchTags> PairMatchTags;
    int mainCategoryPercent = 100;
    int secondaryCategoryPercent = 100;
    std::vector<int> tagsPercent;
    bool RandomPlacement = false;  // anywhere over the tray instead of on the grid
    int DupsMin = 0;
    int DupsMax = 0;
    int RowCount = 4;
    int ColumnCount = 8;
    int ItemCount = 2;    // of each kind
    int LevelTime = 130;  // seconds, before difficulty scaling
    Vec3 UnitCellScale{1};
    Vec3 BonusSpawnPos{0, 2, 0};
    bool IsTutorialLevel = false;  // has its own items and no clock, and takes no design row
    std::vector<PlacedItem> TutorialItems;

    int CellCount() const { return ClampToInt(int64_t{RowCount} * ColumnCount); }

    void Fields(json::Fields& f) {
        f("Name", Name)("PairMatchCategory", PairMatchCategory);
        f("SecondaryPairMatchCategory", SecondaryPairMatchCategory)("ScriptedItems", ScriptedItems);
        f("GoalItems", GoalItems)("ItemsToAvoid", ItemsToAvoid)("PairMatchTags", PairMatchTags);
        f("mainCategoryPercent", mainCategoryPercent)("secondaryCategoryPercent", secondaryCategoryPercent);
        f("tagsPercent", tagsPercent)("RandomPlacement", RandomPlacement)("DupsMin", DupsMin)("DupsMax", DupsMax);
        f("RowCount", RowCount)("ColumnCount", ColumnCount)("ItemCount", ItemCount)("LevelTime", LevelTime);
        f("UnitCellScale", UnitCellScale)("BonusSpawnPos", BonusSpawnPos)("IsTutorialLevel", IsTutorialLevel);
        f("TutorialItems", TutorialItems);
    }
};

}  // namespace tandix
