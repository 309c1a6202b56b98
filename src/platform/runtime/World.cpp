/*
 * Tracks the components of both trees and carries out creation, start and destruction at set
 * points. Hooks can add or remove components while lists are being walked, so lists are swapped
 * out first and removals leave gaps.
 */
#include "platform/runtime/World.h"

#include "platform/runtime/Engine.h"

namespace tandix {

World& World::Current() {
    return Engine::Current().GetWorld();
}

void World::Register(Component& component) {
    component._slot = _components.size();
    _components.push_back(&component);
    if (_openBatches > 0) {
        _uncreated.emplace_back(component);
    } else {
        component.Create();
    }
}

void World::Unregister(Component& component) {
    // Erasing here would shift the components that a running `Call` has yet to visit.
    _components[component._slot] = nullptr;
    _hasGaps = true;
}

void World::EndBatch() {
    // Only the end of the outermost batch creates components.
    if (--_openBatches > 0) return;
    for (const auto& component : std::exchange(_uncreated, {})) {
        if (component) component->Create();
    }
}

void World::StartComponents() {
    // `OnStart` may request more starts, so this repeats until none is left.
    while (!_unstarted.empty()) {
        for (const auto& component : std::exchange(_unstarted, {})) {
            // The flag is set before the call, so a component requested twice starts once.
            if (component && component->_isAwake && !std::exchange(component->_isStarted, true)) component->OnStart();
        }
    }
}

void World::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->Retire();
            std::erase_if(component->_node->_components, [&](const auto& held) { return held.get() == component; });
        }
        for (Node* node : std::exchange(_doomedNodes, {})) {
            if (!node || !node->Parent()) continue;
            node->Retire();
            node->Detach();
        }
    }
    CloseGaps();
}

void World::ReplaceSceneRoot(std::string name) {
    // The new root is in place before the old one retires.
    const auto old = std::exchange(_sceneRoot, std::make_unique<Node>(std::move(name)));
    old->Retire();
}

void World::DestroyEverything() {
    ReplaceSceneRoot("");
    _persistentRoot.Retire();
    _sceneRoot->Retire();
    for (Node* root : {_sceneRoot.get(), &_persistentRoot}) {
        root->_children.clear();
        root->_components.clear();
    }
}

void World::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) return;
    std::erase(_components, nullptr);
    // Slots must match positions again, as `Unregister` relies on them.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_slot = i;
}

}  // namespace tandix
