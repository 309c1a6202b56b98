#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/looks/Look.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

struct Image;

/// No pack has more kinds than this, so a pack preview needs this many slots.
inline constexpr int MaxPackSize = 9;

/// The catalogue's entry for one kind of item. Its 3D asset comes from ItemLooks.
struct PairMatchItemConfig {
    PairMatchPacks PairMatchPack = PairMatchPacks::None;
    PairMatchCategories PairMatchCategory = PairMatchCategories::Random;
    std::vector<tandix::PairMatchTags> PairMatchTags;
    std::string EventID;  // of the seasonal event whose item this is
    PairMatchItemEventType EventType = PairMatchItemEventType::None;
    std::string PairMatchItemPrefabName;
    std::string PairMatchItemName;  // for players to read
    int StarValue = 1;              // for a merge, before the combo multiplier
    int PreviewOrder = 1;           // slot in the pack preview, from 1
    Vec3 PreviewPosition{0};
    Vec3 PreviewRotation{0, 180, 0};  // degrees
    Vec3 PreviewScale{72};
    PairMatchItemTypes PairMatchItemType{};
    Look ItemLook;

    bool HasTag(tandix::PairMatchTags tag) const;
    /// Painted when asked for, and kept for as long as someone shows it.
    Image Icon() const;
    Image SagaIapIcon() const;
};

}  // namespace tandix
