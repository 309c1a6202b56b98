/*
 * Keeps one pool of ready-made particle nodes for each kind of effect. OnCreate turns the template
 * table into pools and fills them in advance; Take then only places a copy and returns its
 * spawner. It has to run before Take or IdleCount, which look the pool up with at() and throw for
 * an effect without one.
 */
#include "gameplay/effects/GameplayPoolController.h"

#include "core/effects/ParticleSpawner.h"
#include "gameplay/effects/Particles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/NodePool.h"

namespace tandix {
namespace {

// A type of its own gives the count its own slot in Global, apart from any other int.
struct LaserCount {
    int live = 0;
};

struct EffectTemplate {
    PooledEffect effect;
    int warmCopies;
    std::vector<ParticleConfig> layers;
};

std::vector<EffectTemplate> EffectTemplates() {
    using enum PooledEffect;
    // The three pickups look the same but have separate pools, so each has its own five warmed
    // copies.
    const ParticleConfig gold = Effects::Sparks(Color::Hex(0xFFD43B));
    return {
        {GreenExplode, 20, {Effects::Explosion(Color::Hex(0x5FD13A))}},
        {PurpleExplode, 20, {Effects::Explosion(Color::Hex(0xA45CFF))}},
        {RedExplode, 20, {Effects::Explosion(Color::Hex(0xFF4D4D))}},
        {Blood, 20, {Effects::Explosion(Color::Hex(0xB3122B))}},
        {ConfettiAtFinish, 2, {Effects::Confetti()}},
        {ConfettiWithDiamonds, 5, {Effects::Confetti(), Effects::DiamondConfetti()}},
        {Laser, 5, {Effects::Sparks(Color::Hex(0xFF3B8D))}},
        {HammerHit, 5, {Effects::Sparks(Color::White())}},
        {GoldPickupToMenu, 5, {gold}},
        {GoldPickupToStore, 5, {gold}},
        {GoldPickupToPiggyBank, 5, {gold}},
    };
}

// The first layer sits on the effect's node and the others on child nodes, so the list must hold
// at least one layer.
Node& MakeEffect(Node& parent, const std::vector<ParticleConfig>& layers) {
    Node& node = parent.AddChild("Effect");
    auto& particles = node.Add<ParticleSystem>(layers.front());
    for (size_t i = 1; i < layers.size(); ++i) node.Spawn<ParticleSystem>("Layer", layers[i]);
    node.Add<ParticleSpawner>(Action{&particles, [&particles] {
                                         // Clearing first keeps particles of an earlier use from
                                         // showing up when a copy is played again.
                                         particles.Clear();
                                         particles.Play();
                                     }});
    return node;
}

}  // namespace

int& GameplayPoolController::ActiveLaserCount() {
    return Global<LaserCount>().live;
}

void GameplayPoolController::OnCreate() {
    ActiveLaserCount() = 0;
    for (const EffectTemplate& entry : EffectTemplates()) {
        // The layers are copied into the factory because the template list lives only as long as
        // this loop, while the pool keeps the factory.
        const auto make = [layers = entry.layers](Node& parent) -> Node& { return MakeEffect(parent, layers); };
        auto& pool = GetNode().Spawn<NodePool>("Pool", make);
        pool.WarmUp(entry.warmCopies);
        _pools[entry.effect] = &pool;
    }
}

ParticleSpawner& GameplayPoolController::Take(PooledEffect effect, Vec3 position, Quat rotation) {
    Node& node = _pools.at(effect)->Take();
    node.SetPosition(position);
    node.SetRotation(rotation);
    return *node.Find<ParticleSpawner>();
}

int GameplayPoolController::IdleCount(PooledEffect effect) const {
    return _pools.at(effect)->IdleCount();
}

}  // namespace tandix
