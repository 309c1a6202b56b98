#pragma once

#include "platform/render/ParticleSimulation.h"

/// The particle effects of the tray, in world units.
namespace tandix::Effects {

// The layers of a merge, for a node that faces the camera. The drops are given the item's colour.
ParticleConfig MergeDrops();
ParticleConfig MergeFlash();
ParticleConfig MergeRing();
ParticleConfig MergeStars();

// These two shoot along their node's +z.
ParticleConfig Confetti();
ParticleConfig DiamondConfetti();
ParticleConfig Explosion(Color color);
ParticleConfig Sparks(Color color);

ParticleConfig LightningOrb();
ParticleConfig LightningTrail();
/// Motes that rise through a beam of that radius and height.
ParticleConfig BeamMotes(float radius, float height);

}  // namespace tandix::Effects
