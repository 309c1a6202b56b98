#pragma once

namespace tandix {

class GamePlaySceneController;
class Node;

/// Makes the HUD, the resume effects and the pack reward panel, and sets their pointers on `scene`: `GameplayUI`,
/// `GameplayStarBarUI`, the two booster buttons, `ResumeGameController` and `PackRewardUI`.
void BuildLevelUi(Node& root, GamePlaySceneController& scene);

}  // namespace tandix
