#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TrophyController : public Component {
public:
    // The player record's trophy records have been loaded or replaced. With no challenge running, nothing depends on
    // them.
    void OnUserDataLoaded() {}
};

}  // namespace tandix
