#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/tutorial/TutorialData.h"

namespace tandix {

/// Darkens the screen around one spot, the only one that can then be touched, and points at it.
class TutorialMaskView : public Widget {
public:
    void Show(const TutorialData& tutorialData);

private:
    void BuildLayout() override;

    Handle<class HoleWidget> _mask;
    Handle<class ArrowAnimation> _arrowAnimation;
    Tween _closeIn;
};

}  // namespace tandix
