/*
 * Keeps the list in memory and in Prefs alike by writing it whole after each real change; a
 * refused or unknown id causes no write.
 */
#include "economy/links/PendingOffers.h"

#include <algorithm>

#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"

namespace tandix {

void PendingOffers::Load() {
    // Insert, unlike Add, does not write back what was just read.
    for (const std::string& id : text::Split(Prefs::GetString(_key), ',')) Insert(id);
}

bool PendingOffers::Add(const std::string& id) {
    if (!Insert(id)) return false;
    Store();
    return true;
}

void PendingOffers::Remove(const std::string& id) {
    if (std::erase(_ids, id) > 0) Store();
}

bool PendingOffers::Insert(const std::string& id) {
    if (id.empty() || !CanHold(id) || std::ranges::count(_ids, id) > 0) return false;
    _ids.push_back(id);
    return true;
}

void PendingOffers::Store() const {
    Prefs::SetString(_key, text::Join(_ids, ","));
}

}  // namespace tandix
