#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

/// The engine's bookkeeping of the tree: its two roots, who gets which hook, and what is about to be destroyed.
class World {
public:
    static World& Current();

    Node& SceneRoot() { return *_sceneRoot; }
    Node& PersistentRoot() { return _persistentRoot; }

    void Register(Component& component);
    void Unregister(Component& component);
    void RequestStart(Component& component) { _unstarted.emplace_back(component); }
    void StartComponents();
    void BeginBatch() { ++_openBatches; }
    void EndBatch();

    /// Calls the hook of every active, enabled and started component, oldest first.
    template <class... Args>
    void Call(void (Component::*hook)(Args...), Args... args) {
        StartComponents();
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i];
            if (component && component->_isAwake && component->_isStarted) (component->*hook)(args...);
        }
    }

    void Doom(Node& node) { _doomedNodes.emplace_back(node); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void ReplaceSceneRoot(std::string name);
    void DestroyEverything();

private:
    void CloseGaps();

    Node _persistentRoot{"Persistent"};
    std::unique_ptr<Node> _sceneRoot = std::make_unique<Node>("");
    std::vector<Component*> _components;  // null where one has left in this frame
    bool _hasGaps = false;
    std::vector<Handle<Component>> _uncreated, _unstarted, _doomedComponents;
    std::vector<Handle<Node>> _doomedNodes;
    int _openBatches = 0;
};

}  // namespace tandix
