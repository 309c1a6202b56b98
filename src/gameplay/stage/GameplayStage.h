#pragma once

namespace tandix {

class GamePlaySceneController;
class Node;

/// The 3D half of the gameplay scene and the controllers that act on it. All of it lives as long as the scene.
struct GameplayStage {
    class Camera* GameCamera = nullptr;
    class DirectionalLight* DirectionalLight = nullptr;
    Node* ItemContainer = nullptr;
    class MatchPoint* MatchPoint = nullptr;

    class InputController* InputController = nullptr;
    class CameraFollowController* CameraFollowController = nullptr;
    class GameplayUltraWideScaler* UltraWideScaler = nullptr;
    class PairMatchController* PairMatchController = nullptr;
    class LightningController* LightningController = nullptr;
    class PreLevelPowerUpController* PreLevelPowerUpController = nullptr;
    class CrownRushUfoController* CrownRushUfoController = nullptr;
    class GameplayPoolController* GameplayPoolController = nullptr;

    /// `scene` is only remembered here; it is first called during play.
    static GameplayStage Build(Node& root, GamePlaySceneController& scene);
};

}  // namespace tandix
