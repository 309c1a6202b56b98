#pragma once

#include <optional>
#include <string_view>

#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

// The member with exactly this name. The other direction is ToString.
std::optional<PairMatchPacks> ParsePack(std::string_view name);
std::optional<PairMatchItemEventType> ParseEventType(std::string_view name);
std::optional<PairMatchCategories> ParseCategory(std::string_view name);
std::optional<PairMatchTags> ParseTag(std::string_view name);

}  // namespace tandix
