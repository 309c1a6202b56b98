#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

/// The base of a component of which there is one, made on first use on a node that survives scene changes.
template <class T>
class ZundSingleton : public Component {
public:
    /// Adopts an active `T` where there already is one, leaving it where it is.
    static T& Instance() {
        Handle<T>& instance = Global<Slot>().instance;
        if (!instance) instance = FindActive();
        if (!instance) instance = Scenes::PersistentRoot().Spawn<T>("_" + TypeName(typeid(T)));
        return *instance;
    }

    /// The next `Instance` makes a new one.
    static void Dispose() {
        if (T* instance = std::exchange(Global<Slot>().instance, nullptr)) {
            instance->SetEnabled(false);
            instance->DestroyComponent();
        }
    }

private:
    struct Slot {
        Handle<T> instance;
    };

    static T* FindActive() {
        for (const Node* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
            for (T* candidate : root->FindAllInChildren<T>()) {
                if (candidate->IsActiveAndEnabled()) return candidate;
            }
        }
        return nullptr;
    }
};

}  // namespace tandix
