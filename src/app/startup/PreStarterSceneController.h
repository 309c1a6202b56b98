#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// A way into "StarterScene" that skips the loading screen. Only the first of a process acts.
class PreStarterSceneController : public Component {
private:
    void OnCreate() override;
};

}  // namespace tandix
