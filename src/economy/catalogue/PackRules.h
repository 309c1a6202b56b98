#pragma once

#include <cstdint>

#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

struct PackOffsetDTO;

namespace packs {

/// `now` is in unix seconds. Only the packs from Pack233 on have a date; they come weekly.
bool IsReleased(PairMatchPacks pack, int64_t now);
PairMatchPacks NewestReleased(int64_t now);

int WinsToEarn(PairMatchPacks pack, const PackOffsetDTO& remote);

/// The pack's number when Pack57 to Pack76 are moved to the front.
PairMatchPacks WithNewerPacksFirst(PairMatchPacks pack);

}  // namespace packs
}  // namespace tandix
