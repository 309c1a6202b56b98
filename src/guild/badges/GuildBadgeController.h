#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"

namespace tandix {

/// The team badges: badge id n (from 1) is the n-th picture of the set.
class GuildBadgeController : public Component {
public:
    static constexpr int BadgeCount = 80;

    /// The badge's picture; an id outside the set gets a random one.
    Image GetAppropriateBadge(int badgeId) const;
    Image GetRandomBadgeSprite() const;
    /// 1 to 80.
    int GetRandomBadgeId() const;
    int GetTotalBadgeCount() const { return BadgeCount; }
};

}  // namespace tandix
