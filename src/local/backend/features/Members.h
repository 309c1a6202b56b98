#pragma once

// Whether a number that a device sent names a member of its enumeration. A device stores what the backend keeps,
// so the backend keeps no number that names nothing.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/UserEnums.h"
#include "player/network/wire/UserRecords.h"

namespace tandix::backend {

template <class Enum>
constexpr bool IsBetween(Enum value, Enum first, Enum last) {
    return first <= value && value <= last;
}

constexpr bool IsMember(PowerUpTypes type) {
    return IsBetween(type, PowerUpTypes::Hint, PowerUpTypes::ExtraTime);
}
constexpr bool IsMember(LifeEarnTypes type) {
    return type == LifeEarnTypes::LevelChest || type == LifeEarnTypes::StarChest ||
           type == LifeEarnTypes::GuildHelpRequest;
}
constexpr bool IsMember(SkinTypes skin) {
    return IsBetween(skin, SkinTypes::None, SkinTypes::Skin20);
}
constexpr bool IsMember(PairMatchPacks pack) {
    return IsBetween(pack, PairMatchPacks::None, PairMatchPacks::Pack335);
}
constexpr bool IsMember(PairMatchItemTypes item) {
    return 0 <= static_cast<int>(item) && static_cast<int>(item) < PairMatchItemTypeCount;
}
constexpr bool IsMember(SubscriptionTypes type) {
    return IsBetween(type, SubscriptionTypes::None, SubscriptionTypes::SubscriptionYearlyExpensive);
}
constexpr bool IsMember(InAppOfferTypes type) {
    return type == InAppOfferTypes::None || type == InAppOfferTypes::StarterOffer;
}
constexpr bool IsMember(SpecialOfferTypes type) {
    return IsBetween(type, SpecialOfferTypes::None, SpecialOfferTypes::Easter);
}
constexpr bool IsMember(IncrementalOfferTypes type) {
    using enum IncrementalOfferTypes;
    return IsBetween(type, None, IncrementalOffer4) || IsBetween(type, IncrementalOffer8, IncrementalOffer18);
}
constexpr bool IsMember(PiggyBankUpgradeTiers tier) {
    return IsBetween(tier, PiggyBankUpgradeTiers::Default, PiggyBankUpgradeTiers::UpgradeTier1);
}
// Its name is the bare number when it names none.
inline bool IsMember(ProductTypes type) {
    return ToString(type) != std::to_string(static_cast<int>(type));
}

// The member that `number` names, if it names one, without wrapping around a narrower enumeration.
template <class Enum>
std::optional<Enum> MemberOf(int number) {
    if (!std::in_range<std::underlying_type_t<Enum>>(number)) return std::nullopt;
    const auto value = static_cast<Enum>(number);
    return IsMember(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tandix::backend
