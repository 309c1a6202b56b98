#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

/// A component of which the renderer can list every existing one, active or not, in the order of their creation.
template <class T>
class Listed : public Component {
public:
    static const std::vector<T*>& All() { return Global<List>().items; }

protected:
    void OnCreate() override { Global<List>().items.push_back(static_cast<T*>(this)); }
    void OnDestroy() override { std::erase(Global<List>().items, static_cast<T*>(this)); }

private:
    struct List {
        std::vector<T*> items;
    };
};

}  // namespace tandix
