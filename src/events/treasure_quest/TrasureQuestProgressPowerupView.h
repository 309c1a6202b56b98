#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The race's streak as a small badge for the screens before a level: shown only while a run is under way, so a
/// player choosing boosters sees what the next win is worth.
class TrasureQuestProgressPowerupView : public Widget {
public:
    /// Shows the badge with the wins of the run so far, or hides it when no run is under way.
    void Initialize();
    void SetState(bool state);

private:
    void BuildLayout() override;

    Handle<Widget> _trasureQuestProgressPowerupView;
    Handle<LabelWidget> _streakTxt;
};

}  // namespace tandix
