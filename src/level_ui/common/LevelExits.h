#pragma once

#include <string>

#include "economy/store/ShowStoreLocations.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "ui/popup/LifePopupArgs.h"

namespace tandix {

/// The steps of which every way out of a level's popups is made.
namespace LevelExits {

/// Unless the player has a pro pass. Nothing waits for the ad.
void ShowLevelEndInterstitial(const std::string& placement);
void OpenMenu();
/// The zero date opens the player's next normal level.
void OpenLevel(const DateTime& challengeDate = {});

/// The record of a pre-level popup inside a level, which has no close button.
PreLevelPowerUpPopupArgs PreLevelArgs(const DateTime& challengeDate);
/// Shows the life popup, and afterwards takes one of the two ways.
void AskForLife(ShowLifePopupLocations location, Action onRefilled, Action onStillEmpty);
/// The close callback for a popup that makes way for the store.
Action VisitStore(ShowStoreLocations location, Action onStoreClosed);

}  // namespace LevelExits

}  // namespace tandix
