/*
 * Keeps switched-off nodes for reuse, in one idle list per template name. Spawn takes a node from
 * that list or makes one, and Despawn brings it back through Return, at once or after a delay. The
 * template name noted when a node is made tells Return which list it belongs to.
 */
#include "legacy/common/KitPool.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

KitPool& KitPool::Get() {
    Node& root = Scenes::Root();
    if (Node* existing = root.FindNode("KitPool")) {
        if (KitPool* pool = existing->Find<KitPool>()) return *pool;
    }
    return root.Spawn<KitPool>("KitPool");
}

Node& KitPool::Spawn(const KitTemplate& kitTemplate, Vec3 position, Quat rotation, Node* parent) {
    Node* instance = nullptr;
    std::vector<Handle<Node>>& idle = _idle[kitTemplate.name];
    // Handles whose node has since been destroyed come back null and are dropped on the way to a
    // live one.
    while (!instance && !idle.empty()) {
        instance = idle.back().Get();
        idle.pop_back();
    }
    if (!instance) {
        instance = &kitTemplate.make(GetNode());
        _templateOf[instance] = kitTemplate.name;
    }
    ++_spawned[kitTemplate.name];
    instance->SetParent(parent ? *parent : GetNode());
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    // Switched on last, once the parent, position and rotation are those of the new use.
    instance->SetActive(true);
    return *instance;
}

void KitPool::Despawn(Node& instance, float delay) {
    if (delay > 0) {
        Handle<Node> handle(instance);
        // The lambda captures nothing because its captures would be gone when the coroutine
        // resumes, while parameters are kept in the coroutine's frame. The handle lets Return
        // notice a node destroyed during the wait.
        Run([](KitPool* pool, Handle<Node> waiting, float seconds) -> Task {
            co_await Seconds(seconds);
            pool->Return(waiting);
        }(this, handle, delay));
        return;
    }
    Return(instance);
}

void KitPool::Return(Handle<Node> handle) {
    Node* instance = handle.Get();
    if (!instance) return;
    const auto found = _templateOf.find(instance);
    instance->KillTweens();
    instance->SetActive(false);
    // A node this pool did not make is only switched off, as it has no list to join.
    if (found == _templateOf.end()) return;
    // An instance may have switched itself off before it comes back (an exploded brick does); it is idle only once.
    std::vector<Handle<Node>>& idle = _idle[found->second];
    if (std::ranges::any_of(idle, [instance](const Handle<Node>& waiting) { return waiting.Get() == instance; }))
        return;
    // Back under the pool, so that an idle node does not go down with the parent it was spawned
    // under.
    instance->SetParent(GetNode());
    idle.push_back(handle);
}

Node& KitPool::PlayParticle(const KitTemplate& kitTemplate, Vec3 position, Quat rotation, float seconds) {
    Node& instance = Spawn(kitTemplate, position, rotation);
    for (ParticleSystem* particles : instance.FindAllInChildren<ParticleSystem>()) particles->Play();
    Despawn(instance, seconds);
    return instance;
}

int KitPool::IdleCount(const std::string& templateName) const {
    const auto found = _idle.find(templateName);
    return found == _idle.end() ? 0 : static_cast<int>(found->second.size());
}

// Counts new and reused instances alike, and does not fall when they return.
int KitPool::SpawnCount(const std::string& templateName) const {
    const auto found = _spawned.find(templateName);
    return found == _spawned.end() ? 0 : found->second;
}

}  // namespace tandix
