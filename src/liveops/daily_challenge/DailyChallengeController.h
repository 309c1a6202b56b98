#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class DailyChallengeController : public Object {
public:
    // The player record's month records have been loaded or replaced. With no challenge running, nothing depends on
    // them.
    void OnUserDataLoaded() {}
};

}  // namespace tandix
