/*
 * Lets the opener grant a claimed prize and react to closing.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct TournamentReward;

struct TournamentPopupArgs : PopupArgs {
    Callback<const TournamentReward&> OnClaimReward;
    Action OnPopupCloseWithClaimInfo;
};

}  // namespace tandix
