#include "guild/badges/GuildBadgeController.h"

#include <fmt/format.h>

#include "platform/runtime/Random.h"

namespace tandix {

Image GuildBadgeController::GetAppropriateBadge(int badgeId) const {
    if (badgeId < 1 || badgeId > GetTotalBadgeCount()) return GetRandomBadgeSprite();
    return Image(fmt::format("pictures/badges/badge_{:02}.svg", badgeId));
}

Image GuildBadgeController::GetRandomBadgeSprite() const {
    return GetAppropriateBadge(GetRandomBadgeId());
}

int GuildBadgeController::GetRandomBadgeId() const {
    return Random::Cosmetic().Range(1, BadgeCount + 1);
}

}  // namespace tandix
