/*
 * Loads a level after leaving a wrong laser count behind, then checks that entering the scene
 * resets the count, stocks the pool with idle copies of each listed effect and leaves the particle
 * systems under it inactive.
 */
#include "gameplay/effects/GameplayPoolController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Scenes.h"
#include "support/LevelTest.h"

namespace tandix {
namespace {

using EffectPool = LevelTest;

TEST_F(EffectPool, TheSceneLoadsWithEveryEffectMadeAndHidden) {
    ReachMenu();
    // The counter is static and so outlives a scene; a stale value here proves that entry resets
    // it.
    GameplayPoolController::ActiveLaserCount() = 7;  // as a previous scene might leave it
    Enter(2);
    const GameplayPoolController& pool = *Scenes::Root().FindInChildren<GameplayPoolController>();
    EXPECT_EQ(GameplayPoolController::ActiveLaserCount(), 0);

    using enum PooledEffect;
    // The first element spells out std::pair so that the braced ones after it can take its type.
    for (const auto [effect, copies] : {std::pair(GreenExplode, 20),
                                        {PurpleExplode, 20},
                                        {RedExplode, 20},
                                        {Blood, 20},
                                        {ConfettiAtFinish, 2},
                                        {ConfettiWithDiamonds, 5},
                                        {Laser, 5},
                                        {HammerHit, 5},
                                        {GoldPickupToMenu, 5},
                                        {GoldPickupToStore, 5},
                                        {GoldPickupToPiggyBank, 5}})
        EXPECT_EQ(pool.IdleCount(effect), copies) << static_cast<int>(effect);
    const std::vector<ParticleSystem*> made = pool.GetNode().FindAllInChildren<ParticleSystem>();
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(made.empty());
    for (const ParticleSystem* particles : made) EXPECT_FALSE(particles->GetNode().IsActiveInHierarchy());
}

}  // namespace
}  // namespace tandix
