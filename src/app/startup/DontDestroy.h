#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

/// Makes its node survive scene changes.
class DontDestroy : public Component {
private:
    void OnCreate() override { GetNode().SetParent(Scenes::PersistentRoot()); }
};

}  // namespace tandix
