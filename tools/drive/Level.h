#pragma once

namespace tandix {

class GamePlaySceneController;

/// The open level's controller, or null.
GamePlaySceneController* FindLevel();

}  // namespace tandix
