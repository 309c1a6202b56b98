#include "gameplay/tutorial/TutorialController.h"

#include "gameplay/item/PairMatchItem.h"
#include "gameplay/level/Level.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr float HandMovePosY = 1;
constexpr Vec3 HandMoveOffset{0.2f, 0, -1.2f};  // puts the fingertip, not the palm, on the spot
constexpr float HandMoveSeconds = 2;
constexpr Vec3 CaptionPosition{0, 0, 24.6f};  // between the items and the far wall, at any shape of screen

Vec3 HandPositionOver(const Node& node) {
    return Vec3(node.Position().x, HandMovePosY, node.Position().z) + HandMoveOffset;
}

}  // namespace

void TutorialController::OnCreate() {
    const Ui caption = Panel(Theme::BubblePanel,
                             {
                                 Label("Match the pairs!", Theme::Strong).FontSize(60),
                                 Label("Drag two of a kind onto the plate."),
                             })
                           .Padding({56, 30})
                           .Gap(4)
                           .Pin(Anchor::Center)
                           .Bind(_caption);
    const Ui hand = Picture(Icon::HandPressed).Size(220).Pin(Anchor::Center).Bind(_hand);
    _canvas = Canvas::Create(GetNode(), CanvasLayer::Hud + 1, "Tutorial");
    _canvas->SafeArea().Add(Stack({caption, hand}).Fill().NoInput().Hidden().Bind(_tutorial));
}

// Above the HUD, the lesson would still show through a popup's dimmer, and its bubble behind the popup's title.
void TutorialController::OnUpdate() {
    const bool isCovered = Popups().IsPopupActive();
    if (_canvas->IsVisible() == isCovered) _canvas->SetVisible(!isCovered);
}

void TutorialController::ShowTutorial(const Level& level) {
    const auto& items = level.TutorialPairMatchItems;
    if (_isTutorialShowed || items.empty() || !items.front()) return;
    _isTutorialShowed = true;
    _tutorial->SetVisible(true);
    _caption->MoveTo(Canvas::FromScreen(_camera.WorldToScreen(CaptionPosition)));
    StartHandSequence(items.front()->GetNode(), _targetTransform);
}

void TutorialController::HideTutorial() {
    _isTutorialShowed = false;
    _tutorialSequence.Kill();
    _tutorial->SetVisible(false);
}

void TutorialController::StartHandSequence(const Node& from, const Node& to) {
    PlaceHand(HandPositionOver(from));
    _tutorialSequence =
        Animate(HandPositionOver(from), HandPositionOver(to), HandMoveSeconds, [this](Vec3 at) { PlaceHand(at); })
            .Ease(Ease::OutQuad)
            .Loops(Tween::Forever);
}

void TutorialController::PlaceHand(Vec3 position) {
    _hand->MoveTo(Canvas::FromScreen(_camera.WorldToScreen(position)));
}

}  // namespace tandix
