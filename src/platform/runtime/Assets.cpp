/*
 * Keeps the upload budget as engine state, while the unload event belongs to the process and
 * outlives each engine.
 */
#include "platform/runtime/Assets.h"

#include <algorithm>

#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct AssetState {
    int uploadBudgetMilliseconds = 2;
};

}  // namespace

Event<>& Assets::OnUnloadUnused() {
    static Event<> stores;  // stores are made before an engine runs too
    return stores;
}

Task Assets::UnloadUnused() {
    // The handlers run one after another inside this call, so the task ends after the last
    // returns.
    OnUnloadUnused().Raise();
    co_return;
}

int Assets::UploadBudgetMilliseconds() {
    return Global<AssetState>().uploadBudgetMilliseconds;
}

// A negative budget is stored as 0.
void Assets::SetUploadBudgetMilliseconds(int milliseconds) {
    Global<AssetState>().uploadBudgetMilliseconds = std::max(milliseconds, 0);
}

}  // namespace tandix
