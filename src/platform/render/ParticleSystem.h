#pragma once

#include "platform/render/EffectRenderer.h"
#include "platform/render/ParticleSimulation.h"

namespace tandix {

/// A particle effect in the scene, on game time. It is still until `Play` or `Emit`.
/// `Play`, `Stop` and `Clear` also reach the systems on the nodes below.
class ParticleSystem : public EffectRenderer {
public:
    explicit ParticleSystem(ParticleConfig config = {});

    /// Plays the effect at a point of the world, on a new child of `parent` that is destroyed when it has faded.
    static ParticleSystem& PlayOnce(Node& parent, ParticleConfig config, Vec3 position);

    Color tint;

    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsAlive() const { return _simulation.IsAlive(); }
    bool IsEmitting() const { return _simulation.IsEmitting(); }
    ParticleConfig& Config() { return _simulation.Config(); }

    void BuildTriangles(MeshData& triangles, const Quat& cameraRotation) const override;
    TexturePtr GetTexture() const override;
    bool IsAdditive() const override { return _simulation.Config().additive; }

private:
    void OnLateUpdate() override;
    Mat4 EmitterMatrix() const;

    ParticleSimulation _simulation;
    bool _destroysNodeWhenDone = false;
};

}  // namespace tandix
