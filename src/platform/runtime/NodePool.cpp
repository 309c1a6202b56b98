/*
 * Lends out nodes and takes them back, last returned first out, through a list of handles to
 * inactive ones.
 */
#include "platform/runtime/NodePool.h"

#include <algorithm>

namespace tandix {

void NodePool::WarmUp(int count) {
    while (IdleCount() < count) Release(_make(GetNode()));
}

Node& NodePool::Take() {
    std::erase_if(_idle, [](const Handle<Node>& node) { return !node || node->IsDoomed(); });
    if (_idle.empty()) return _make(GetNode());
    Node& instance = *_idle.back();
    _idle.pop_back();
    instance.SetActive(true);
    return instance;
}

void NodePool::Release(Node& instance, float delay) {
    if (delay > 0) {
        instance.After(delay, [pool = Handle<NodePool>(this), &instance] {
            if (pool) pool->Release(instance);
        });
        return;
    }
    // A second release is ignored; listed twice, the instance would go to two takers.
    if (std::ranges::count(_idle, &instance, &Handle<Node>::Get) > 0) return;
    // Also cancels a delayed release still pending, which could otherwise pull the instance from
    // its next user.
    instance.StopAllTasks();
    instance.KillTweens();
    instance.SetActive(false);
    if (instance.Parent() != &GetNode()) instance.SetParent(GetNode());
    _idle.emplace_back(instance);
}

}  // namespace tandix
