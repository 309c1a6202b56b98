#pragma once

#include "core/scenes/SceneLoadingController.h"
#include "drive/Level.h"
#include "economy/lives/LifeController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {

/// For tests that take place in a level, without ads or the way there through the menu.
class LevelTest : public GameTest {
protected:
    void ReachMenu() {
        if (!std::exchange(_hasReachedMenu, true)) Do("ads noload\n until scene MenuScene");
    }

    /// Returns when the tray takes touches.
    GamePlaySceneController& Enter(int level) {
        ReachMenu();
        Player().SetUserLevel(level);
        Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, false);
        Do("until scene GameplayScene\n play\n wait 1");
        return *FindLevel();
    }

    static UserController& Player() { return *Controllers().UserController; }
    static int Lives() { return Controllers().LifeController->GetCurrentLife(); }

private:
    bool _hasReachedMenu = false;
};

}  // namespace tandix
