#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

/// A template of the kits: makes one instance under the node it is given.
struct KitTemplate {
    std::string name;
    std::function<Node&(Node& parent)> make;
};

/// The kits' object pool. Instances are reused by template; a returned one is deactivated and waits under the pool.
/// Lives on a node of the open scene, and goes with it.
class KitPool : public Component {
public:
    /// The pool of the open scene, made on first use.
    static KitPool& Get();

    /// An active instance at that world position and rotation, under `parent` (the pool when null).
    Node& Spawn(const KitTemplate& kitTemplate, Vec3 position, Quat rotation = NoRotation, Node* parent = nullptr);
    /// Returns it to the pool now, or after `delay` game seconds. Returning it twice is harmless.
    void Despawn(Node& instance, float delay = 0);
    /// An instance whose particle systems (its own and its children's) play, returned after `seconds`.
    Node& PlayParticle(const KitTemplate& kitTemplate, Vec3 position, Quat rotation, float seconds);
    int IdleCount(const std::string& templateName) const;
    int SpawnCount(const std::string& templateName) const;

private:
    void Return(Handle<Node> instance);

    std::map<std::string, std::vector<Handle<Node>>> _idle;
    std::map<const Node*, std::string> _templateOf;
    std::map<std::string, int> _spawned;
};

}  // namespace tandix
