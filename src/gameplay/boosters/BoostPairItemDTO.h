#pragma once

#include <array>

#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {

struct BoostPairItemDTO {
    // The kinds whose pairs give a boost. They are left out when an item of the tray is picked at random.
    static constexpr std::array BoostPairItemTypeList{PairMatchItemTypes::Clock, PairMatchItemTypes::Energy};
};

}  // namespace tandix
