/*
 * Carries the action that the introduction's Play button runs before closing.
 */
#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct DailyChallengePopUpArgs : PopupArgs {
    Action OnPlayButtonClicked;
};

}  // namespace tandix
