#pragma once

#include <map>

#include "platform/runtime/Component.h"

namespace tandix {

class NodePool;
class ParticleSpawner;

enum class PooledEffect {
    GreenExplode,
    PurpleExplode,
    RedExplode,
    Blood,
    ConfettiAtFinish,  // both kinds of confetti shoot along their node's +z
    ConfettiWithDiamonds,
    Laser,
    HammerHit,
    GoldPickupToMenu,
    GoldPickupToStore,
    GoldPickupToPiggyBank,
};

/// Makes the scene's short particle effects while it loads, so that none is made in the middle of play.
class GameplayPoolController : public Component {
public:
    /// Live laser effects, in whatever scene.
    static int& ActiveLaserCount();

    /// An effect at that place, ready for `PlayParticle`, which also hands it back.
    ParticleSpawner& Take(PooledEffect effect, Vec3 position, Quat rotation = NoRotation);
    int IdleCount(PooledEffect effect) const;

private:
    void OnCreate() override;

    std::map<PooledEffect, NodePool*> _pools;
};

}  // namespace tandix
