/*
 * Ties a particle simulation to a node: steps it on each late update while it is alive, and turns
 * its particles into quads that face the camera. Particles live either in world space or, when
 * they follow the emitter, in the node's own space. EmitterMatrix and BuildTriangles have to agree
 * on this, so that the node's matrix is applied once, at birth or at drawing.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Sprites.h"

namespace tandix {
namespace {

struct ParticleSeeds {
    // Adding an odd number with wrap-around visits every 32-bit value before repeating one, so
    // systems made one after another get different seeds.
    uint32_t Next() { return last += 0x9e3779b9u; }

    uint32_t last = 0;
};

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config)
    : _simulation(std::move(config), Global<ParticleSeeds>().Next()) {}

ParticleSystem& ParticleSystem::PlayOnce(Node& parent, ParticleConfig config, Vec3 position) {
    auto& system = parent.Spawn<ParticleSystem>("Particles", std::move(config));
    system.GetNode().SetPosition(position);
    system._destroysNodeWhenDone = true;
    // Has to come before the first update, which would find nothing alive and destroy the node.
    system.Play();
    return system;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_simulation.Play();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_simulation.Stop();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_simulation.Clear();
}

void ParticleSystem::Emit(int count) {
    // Reaches this system alone, unlike Play, Stop and Clear, which go through those that
    // FindAllInChildren returns.
    _simulation.Emit(count, EmitterMatrix());
}

void ParticleSystem::OnLateUpdate() {
    if (IsAlive()) {
        _simulation.Step(Time::Delta(), EmitterMatrix());
    } else if (_destroysNodeWhenDone) {
        DestroyNode();
    }
}

Mat4 ParticleSystem::EmitterMatrix() const {
    return _simulation.Config().followsEmitter ? Mat4(1) : GetNode().WorldMatrix();
}

TexturePtr ParticleSystem::GetTexture() const {
    const ParticleConfig& config = _simulation.Config();
    return config.texture ? config.texture : Global<Sprites>().Get(config.shape);
}

void ParticleSystem::BuildTriangles(MeshData& triangles, const Quat& cameraRotation) const {
    const Mat4 toWorld = _simulation.Config().followsEmitter ? GetNode().WorldMatrix() : Mat4(1);
    const float scale = glm::length(Vec3(toWorld[0]));
    for (const Particle& particle : _simulation.Particles()) {
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        // The particle's own angle is applied first, within the plane of the picture, and the
        // camera's rotation then turns that plane to the viewer.
        const Quat turn = cameraRotation * glm::angleAxis(glm::radians(particle.angle), Vec3(0, 0, 1));
        const float half = _simulation.SizeOf(particle) * scale / 2;
        const Vec3 right = turn * Vec3(half, 0, 0);
        const Vec3 up = turn * Vec3(0, half, 0);
        // Corners run top left, top right, bottom left, bottom right.
        AddQuad(triangles, {center - right + up, center + right + up, center - right - up, center + right - up},
                _simulation.ColorOf(particle) * tint);
    }
}

}  // namespace tandix
