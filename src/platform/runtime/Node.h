#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "platform/tween/Tween.h"

namespace tandix {

class Component;

/// One object of the tree: a transform, an active flag, components and children. Its parent owns it.
/// Trees hang from `Scenes::Root()` or `Scenes::PersistentRoot()`.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;

    // The tree

    Node& AddChild(std::string childName = {});
    /// A new child with a `T` on it.
    template <class T, class... Args>
    T& Spawn(std::string childName, Args&&... args) {
        return AddChild(std::move(childName)).Add<T>(std::forward<Args>(args)...);
    }
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// The first descendant of that name, or null.
    Node* FindNode(std::string_view nodeName) const;
    bool IsUnder(const Node& ancestor) const;
    /// Moves this node to the end of `parent`'s children.
    void SetParent(Node& parent, bool keepWorldTransform = false);
    int SiblingIndex() const;
    /// Clamped; later siblings are drawn on top.
    void SetSiblingIndex(int index);

    /// Takes effect at the end of the frame, or `delay` game seconds later.
    void Destroy(float delay = 0);
    /// Deactivates the children now, so that replacements can take their place at once.
    void DestroyChildren();
    bool IsDoomed() const { return _isDoomed; }

    /// Deactivating stops the tasks of every component at and below this node. Tweens go on.
    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// 0 to 31, for physics and cameras. A new child starts on its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool withChildren = true);

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }
    /// On this node or below it, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        Visit([&](const Node& node) {
            if (T* found = node.Find<T>()) all.push_back(found);
        });
        return all;
    }
    /// This node, then its descendants, depth first.
    void Visit(const std::function<void(const Node&)>& visitor) const;

    // The transform

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// Exact unless a rotated node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier answer when this node or an ancestor has been moved, turned or scaled since.
    unsigned TransformVersion() const;

    // Tweens of the transform. Each starts from where the node is when the tween begins, and ends with the node.

    Tween TweenMove(Vec3 worldPosition, float duration);
    Tween TweenLocalMove(Vec3 to, float duration);
    Tween TweenLocalMoveBy(Vec3 offset, float duration);
    Tween TweenLocalMoveX(float x, float duration);
    Tween TweenLocalMoveY(float y, float duration);
    Tween TweenScale(Vec3 scale, float duration);
    Tween TweenScale(float scale, float duration) { return TweenScale(Vec3(scale), duration); }
    /// The shortest way round.
    Tween TweenRotate(Quat worldRotation, float duration);
    Tween TweenLocalRotate(Vec3 degrees, float duration);
    /// May be more than a full turn.
    Tween TweenLocalRotateBy(Vec3 degrees, float duration);
    /// To `worldPosition` in `jumps` arcs of that height.
    Tween TweenJump(Vec3 worldPosition, float height, int jumps, float duration);
    Tween TweenLocalJump(Vec3 to, float height, int jumps, float duration);
    /// Punches swing out and back `vibrato` times a second, dying down; shakes do so in random directions.
    Tween PunchScale(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
    Tween ShakePosition(Vec3 strength, float duration, int vibrato = 10);
    Tween ShakeRotation(Vec3 degrees, float duration, int vibrato = 10);
    Tween ShakeScale(Vec3 strength, float duration, int vibrato = 10);

private:
    friend class World;

    void Attach(Component* component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void NotifyChildrenChanged();
    void InvalidateTransform();
    void Retire();

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable Mat4 _worldMatrix{1};
    mutable bool _isWorldMatrixStale = true;  // then so is every descendant's
    unsigned _transformVersion = 0;

    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDoomed = false;
};

}  // namespace tandix
