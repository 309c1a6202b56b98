#include "app/Game.h"

#include "core/ControllerManager.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

void StartGame() {
    Scenes::Register("StarterScene", [](Node&) {
        ControllerManager::CreateWithControllers();
        Scenes::Load("MenuScene");
    });
    Scenes::Register("EmptyScene", nullptr);
    Scenes::Register("MenuScene", nullptr);
    Scenes::Register("GameplayScene", nullptr);
    Scenes::Load(0);
}

}  // namespace tandix
