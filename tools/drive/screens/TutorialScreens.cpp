/*
 * Opens the tutorial by giving level 1 through a driver command and only then restarting the level
 * it finds.
 */
#include "drive/Level.h"
#include "drive/Screens.h"
#include "gameplay/scene/GamePlaySceneController.h"

namespace tandix {
namespace {

void OpenTutorial(Driver& driver) {
    driver.Do("give level 1");
    FindLevel()->RestartGameFromPause();
}

const Screens TutorialScreens = {{"TutorialController", Stage::Level, OpenTutorial}};

}  // namespace
}  // namespace tandix
