#pragma once

#include "platform/sdk/AppStore.h"

namespace tandix {

/// A store page on which the game can be given stars.
class LocalAppStore : public AppStore {
public:
    void OpenStorePage() override;
};

}  // namespace tandix
