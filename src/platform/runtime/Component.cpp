/*
 * Turns changes of a component's state into its hooks, with `RefreshAwake` as the one place that
 * decides between awake and asleep.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/World.h"

namespace tandix {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshAwake();
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

void Component::KillTweens(bool complete) {
    Object::KillTweens(complete);
    _node->KillTweens(complete);
}

void Component::Create() {
    OnCreate();
    // Set after the hook, so `SetEnabled` inside `OnCreate` triggers neither `OnEnable` nor
    // `OnDisable`.
    _isCreated = true;
    RefreshAwake();
}

void Component::RefreshAwake() {
    const bool isAwake = _isCreated && !_isRetired && _isEnabled && _node->IsActiveInHierarchy();
    // The new state is stored before a hook runs, so a nested call compares with it.
    if (std::exchange(_isAwake, isAwake) == isAwake) return;
    if (!isAwake) {
        OnDisable();
        return;
    }
    if (!_isStarted) World::Current().RequestStart(*this);
    OnEnable();
}

void Component::Retire() {
    if (std::exchange(_isRetired, true)) return;
    // `_isRetired` now forces sleep, so `OnDisable` precedes `OnDestroy`.
    RefreshAwake();
    if (_isCreated) OnDestroy();
    World::Current().Unregister(*this);
    EndLife();
}

CreationBatch::CreationBatch() {
    World::Current().BeginBatch();
}

CreationBatch::~CreationBatch() noexcept(false) {
    World::Current().EndBatch();
}

}  // namespace tandix
