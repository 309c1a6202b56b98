#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The medallion over the Play button: the player's level, in a ring that fills over each hundred levels.
class LevelCounterUI : public Widget {
public:
    void SetLevel(int level);
    /// Clockwise from the bottom, where the button hides the ring's two ends.
    float Fill() const { return _fill; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    Handle<LabelWidget> _levelCountText;
    float _fill = 0;
};

}  // namespace tandix
