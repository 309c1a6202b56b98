#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// A scrolling map of every level, which opens at the player's own. It fills its parent.
class LevelMapUI : public Widget {
public:
    static constexpr int LevelCount = 10'000'000;

    /// Only records the choice.
    void OnLevelMapItemButtonClicked(int level);

private:
    void BuildLayout() override;
    void OnStart() override;

    Handle<class ZundVerticalScrollRectPoolController> _levelScrollRect;
};

}  // namespace tandix
