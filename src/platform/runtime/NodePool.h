#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

/// Keeps short-lived effects for reuse. They are children of the pool's node, and go with it.
class NodePool : public Component {
public:
    /// `make` adds one new instance under the node it is given, and returns it.
    explicit NodePool(std::function<Node&(Node& parent)> make) : _make(std::move(make)) {}

    /// Makes instances ahead of need, until `count` are idle.
    void WarmUp(int count);
    /// An active instance, with whatever transform its last user left.
    Node& Take();
    /// Kills the instance's tweens and deactivates it, now or after `delay` game seconds.
    void Release(Node& instance, float delay = 0);
    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    std::function<Node&(Node&)> _make;
    std::vector<Handle<Node>> _idle;
};

}  // namespace tandix
