#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class KitText;
class LevelController;
class MeshRenderer;
class ParticleSystem;

/// An obstacle of a runner level, scaled when it is spawned; destroyed once.
class Bar : public Component {
public:
    void InitializeBar(Vec3 spawnScale, Color backgroundColor);
    void DestroyBar();
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    void OnCreate() override;

private:
    LevelController* _levelController = nullptr;
    bool _isDestroyed = false;
};

/// A block of a runner level with hit points, shown in its text.
class Brick : public Component {
public:
    bool IsStarBrick = false;
    MeshRenderer* BrickMeshRenderer = nullptr;
    /// The number in the scene; a brick made without one gets its own on the face towards the runner.
    KitText* HealthText = nullptr;

    void InitializeBrick(int health, bool isStarBrick, Color backgroundColor);
    void HitBrick(bool destroyImmediately);
    void DestroyBrick();
    int CurrentBrickHealth() const { return _currentBrickHealth; }
    void SetCurrentBrickHealth(int health);
    void SetMaterialColorAsCurrentHealth() {}
    const std::string& ShownHealth() const;
    Color HealthTextColor() const;
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    void OnCreate() override;

private:
    LevelController* _levelController = nullptr;
    int _currentBrickHealth = 0;
    bool _isDestroyed = false;
};

/// The finish line with its diamonds and celebration.
class FinishLine : public Component {
public:
    std::vector<Node*> Diamonds;
    /// Either may be left unset.
    ParticleSystem *LeftParticleSystem = nullptr, *RightParticleSystem = nullptr;

    void InitializeFinishLine(Color backgroundColor);
    void SetDiamondsStatus(bool shown);
    void HideDiamonds();
    void PlayFinishParticles();
    void StopFinishParticles();
    void DestroyFinishLine();
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    void OnCreate() override;

private:
    LevelController* _levelController = nullptr;
    bool _isDestroyed = false;
    // The scale each diamond had before it last shrank, so that the line taken again from the pool shows it whole.
    std::unordered_map<Node*, Vec3> _shownScales;
};

/// One cell of a runner level's ground grid.
struct GameTile {
    int X = 0;
    int Z = 0;
    GameTile(int x, int z) : X(x), Z(z) {}
};

}  // namespace tandix
