/*
 * Draws the eye to one spot: a round hole shrinks from ten times its size to its own while an
 * arrow grows in beside it.
 */
#include "ui/tutorial/TutorialMaskView.h"

#include "platform/ui/Ui.h"
#include "ui/tutorial/ArrowAnimation.h"

namespace tandix {
namespace {

constexpr float HoleDiameter = 280;
constexpr float StartScale = 10;
constexpr float CloseInSeconds = 0.5f;

}  // namespace

void TutorialMaskView::BuildLayout() {
    Add(Hole().Bind(_mask));
    Add(View<ArrowAnimation>().Pin(Anchor::Center).Bind(_arrowAnimation));
}

void TutorialMaskView::Show(const TutorialData& tutorialData) {
    _tutorialData = tutorialData;
    SetVisible(true);
    // Half the side as corner radius turns the box into a circle: 280 wide with a radius of 140.
    _mask->SetHole(Box::Around(tutorialData.MaskPosition, Vec2(HoleDiameter)), HoleDiameter / 2);
    _mask->SetHoleScale(StartScale);
    // A repeated Show must not leave two animations setting the scale.
    _closeIn.Kill();
    _closeIn = Animate(StartScale, 1.0f, CloseInSeconds, [this](float scale) {
                   _mask->SetHoleScale(scale);
               }).Ease(Ease::Linear);
    _arrowAnimation->SetOffset(tutorialData.ArrowPosition);
    _arrowAnimation->Show(tutorialData.ArrowEnableDelay);
}

}  // namespace tandix
