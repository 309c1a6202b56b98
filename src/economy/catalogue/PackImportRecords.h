/*
 * Describes two JSON layouts, a list of item kinds with their tags and preview placement, and a
 * list of child prefabs with theirs. Each record's Fields ties its members to the keys in the
 * file.
 */
#pragma once

// The files in which designers hand over a pack of new kinds. The running game never reads them.

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

struct PairMatchItemPackHelper {};

struct PairMatchItemJsonData {
    std::string PairName;
    // The type is qualified because the member has the same name and hides it inside the struct.
    std::vector<tandix::PairMatchTags> PairMatchTags;
    int PreviewOrder = 0;
    Vec3 PreviewPosition{0};
    Vec3 PreviewRotation{0};
    Vec3 PreviewScale{0};

    void Fields(json::Fields& f) {
        f("PairName", PairName)("PairMatchTags", PairMatchTags)("PreviewOrder", PreviewOrder);
        f("PreviewPosition", PreviewPosition)("PreviewRotation", PreviewRotation)("PreviewScale", PreviewScale);
    }
};

struct PairMatchItemJsonWrapper {
    std::vector<PairMatchItemJsonData> items;

    // The key is lower case here but "Items" in PrefabChildJsonWrapper; the two are not
    // interchangeable.
    void Fields(json::Fields& f) { f("items", items); }
};

struct PrefabChildJsonData {
    std::string PrefabName;
    Vec3 Position{0};
    Vec3 Rotation{0};

    void Fields(json::Fields& f) { f("PrefabName", PrefabName)("Position", Position)("Rotation", Rotation); }
};

struct PrefabChildJsonWrapper {
    std::vector<PrefabChildJsonData> Items;

    void Fields(json::Fields& f) { f("Items", Items); }
};

}  // namespace tandix
