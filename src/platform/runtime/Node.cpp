/*
 * Keeps the node tree and the state derived from it: world matrices and the effective active flag.
 * Changes push down, as InvalidateTransform marks a subtree stale and RefreshActive carries
 * activity into it, while WorldMatrix recomputes on demand by asking the parent first. Structural
 * changes end in NotifyChildrenChanged on the parent's components. Destroy only queues a node with
 * the world; Retire ends the life of a whole subtree.
 */
#include "platform/runtime/Node.h"

#include <algorithm>

#include "platform/runtime/Component.h"
#include "platform/runtime/World.h"

namespace tandix {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child._parent = this;
    child._layer = _layer;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    NotifyChildrenChanged();
    return child;
}

// Depth first: a match below the first child wins over a second child of that name.
Node* Node::FindNode(std::string_view nodeName) const {
    for (const auto& child : _children) {
        if (child->name == nodeName) return child.get();
        if (Node* found = child->FindNode(nodeName)) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const auto& child : _children) child->Visit(visitor);
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent. The pointer is moved out before the erase, which would otherwise delete this
    // node.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void Node::SetParent(Node& parent, bool keepWorldTransform) {
    // A node placed under itself would form a ring cut off from the tree.
    if (&parent == this || parent.IsUnder(*this)) return;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    InvalidateTransform();
    if (keepWorldTransform) {
        // The setters work against the new parent, so `_parent` must already be set.
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.WorldScale();
        // A parent scale of 0 on any axis cannot be divided by; the local scale then stays as it
        // was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActive();
    parent.NotifyChildrenChanged();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // With A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    _parent->NotifyChildrenChanged();
}

void Node::Destroy(float delay) {
    if (delay > 0) {
        // The wait is a task of the node itself: StopAllTasks on the node cancels it, but
        // deactivation, which stops only component tasks, does not.
        After(delay, [this] { Destroy(); });
    } else if (!std::exchange(_isDoomed, true)) {
        World::Current().Doom(*this);
    }
}

void Node::DestroyChildren() {
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->Destroy();
        _children[i]->SetActive(false);
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_isActive, active) == active) return;
    RefreshActive();
    if (_parent) _parent->NotifyChildrenChanged();
}

// The hooks called here and in Retire may add components and children, hence the indices.
void Node::RefreshActive() {
    const bool active = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged result ends the walk: a child that is itself switched off keeps its subtree as
    // it is when the parent toggles.
    if (std::exchange(_isActiveInHierarchy, active) == active) return;
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!active) _components[i]->StopAllTasks();
        _components[i]->RefreshAwake();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

void Node::Retire() {
    // Marked first, so that a Destroy called by a hook does not queue the node again. Handles to
    // it stay valid until EndLife, after its components and children have retired.
    _isDoomed = true;
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Retire();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Retire();
    EndLife();
}

void Node::NotifyChildrenChanged() {
    for (const auto& component : _components) {
        if (!component->_isRetired) component->OnChildrenChanged();
    }
}

void Node::SetLayer(int layer, bool withChildren) {
    _layer = std::clamp(layer, 0, 31);
    if (!withChildren) return;
    for (const auto& child : _children) child->SetLayer(layer);
}

void Node::Attach(Component* component) {
    _components.emplace_back(component);
    component->_node = this;
    component->OnAttached();
    World::Current().Register(*component);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) InvalidateTransform();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) InvalidateTransform();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateTransform();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Mat4 Node::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(_rotation);
    // Scaling the columns applies scale before rotation, so it acts along the node's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= _scale[axis];
    matrix[3] = Vec4(_position, 1);
    return matrix;
}

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(_isWorldMatrixStale, false)) {
        _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    }
    return _worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 basis(WorldMatrix());
    // Too flat to invert. A uniform scale of 1e-6 gives 1e-18 and still passes; a 0 on one axis
    // answers the zero vector.
    if (std::abs(glm::determinant(basis)) < 1e-20f) return Vec3(0);
    return glm::inverse(basis) * (worldPoint - Position());
}

unsigned Node::TransformVersion() const {
    WorldMatrix();  // a stale node does not count further changes
    return _transformVersion;
}

void Node::InvalidateTransform() {
    // A stale node has only stale descendants, because computing a matrix refreshes all ancestors
    // first. That is why the walk may stop here; clearing the flag any other way would leave
    // children with old matrices.
    if (std::exchange(_isWorldMatrixStale, true)) return;
    ++_transformVersion;
    for (const auto& child : _children) child->InvalidateTransform();
}

}  // namespace tandix
