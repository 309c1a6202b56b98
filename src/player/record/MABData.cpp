/*
 * Reads the picks out of a bandit answer and flattens them into the form that is saved.
 */
#include "player/record/MABData.h"

namespace tandix {

const MABPicks* PicksOf(const MABData* data) {
    if (!data || data->result.empty() || data->result.front().picks.empty()) return nullptr;
    return &data->result.front().picks;
}

MABSaveData MABSaveData::From(const MABData& data, std::string_view contentKey) {
    MABSaveData saved;
    saved.valid = true;
    saved.data = data;
    if (!PicksOf(&data)) return saved;
    for (const auto& [name, pick] : *PicksOf(&data)) {
        saved.picks.push_back(pick);
        // The skips amount stands in when contentKey is missing. A pick with neither adds nothing,
        // so pickContents can be shorter than picks.
        const json::Value* amount = pick.contents.Find(pick.contents.Has(contentKey) ? contentKey : "skips");
        if (amount) saved.pickContents.push_back(amount->AsInt());
    }
    return saved;
}

}  // namespace tandix
