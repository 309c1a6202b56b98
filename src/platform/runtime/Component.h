#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tween.h"

namespace tandix {

/// Behaviour attached to a node with `Node::Add`. The node is not known yet in the constructor: use `OnCreate`.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    /// A disabled component gets no per-frame hooks; its tasks and tweens go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isAwake; }

    /// Removes only this component, at the end of the frame.
    void DestroyComponent();

    // Shorthands for the node.
    void SetActive(bool active) { _node->SetActive(active); }
    bool IsActive() const { return _node->IsActive(); }
    void DestroyNode(float delay = 0) { _node->Destroy(delay); }
    Tween TweenScale(float scale, float duration) { return _node->TweenScale(scale, duration); }
    Tween TweenScale(Vec3 scale, float duration) { return _node->TweenScale(scale, duration); }
    Tween TweenLocalMove(Vec3 to, float duration) { return _node->TweenLocalMove(to, duration); }

    /// Those of this component and those of its node.
    void KillTweens(bool complete = false) override;

protected:
    /// The node is known; comes before `OnCreate`, and no `CreationBatch` holds it back. For the widget kit.
    virtual void OnAttached() {}
    /// Inside `Node::Add`, whether or not the node is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Everything destroyed along with this component still exists here.
    virtual void OnDestroy() {}
    /// A child of the node was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class World;

    void Create();
    void RefreshAwake();
    void Retire();

    Node* _node = nullptr;
    size_t _slot = 0;  // in the world's list
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isAwake = false;  // between OnEnable and OnDisable
    bool _isStarted = false;
    bool _isRetired = false;
};

/// While one exists, new components hold their `OnCreate` back. It then runs for each in the order of adding,
/// so components that look each other up can all be wired first.
class CreationBatch {
public:
    CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    ~CreationBatch() noexcept(false);
};

}  // namespace tandix
