#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/tutorial/TutorialData.h"

namespace tandix {

/// Darkens the screen around one spot, the only one that can then be touched, and points at it.
class TutorialMaskView : public Widget {
public:
    void Show(const TutorialData& tutorialData);
    /// The last data shown.
    const TutorialData& GetTutorialData() const { return _tutorialData; }

private:
    void BuildLayout() override;

    Handle<class HoleWidget> _mask;
    Handle<class ArrowAnimation> _arrowAnimation;
    Tween _closeIn;
    TutorialData _tutorialData;
};

}  // namespace tandix
