#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The contest for stars between players.
class TournamentController : public Component {
public:
    Event<> OnTournamentJoin;

    bool IsUserAvailableToJoinTournament() const;

    // No tournament is running, so the player has no row in any standings: last place and no stars.
    int GetUserRank() const { return LastRank; }
    int GetUserStars() const { return 0; }
    /// The once-a-day popup of the menu's arrival.
    bool ShouldShowTournamentPopupAutomatic() const { return false; }
    void ShowTournamentPopupAutomatic() {}

private:
    static constexpr int LastRank = 50;
    static constexpr int LastLockedLevel = 10;
};

}  // namespace tandix
