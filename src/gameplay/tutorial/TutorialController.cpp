/*
 * Shows a hand that glides from an item to a target, on a canvas of its own just above the HUD.
 * OnCreate builds it hidden; ShowTutorial starts an endless tween and HideTutorial ends it. The
 * tween runs through world positions, and each step is projected through the camera onto the
 * canvas. Popups hide only the canvas, so the tutorial still counts as shown beneath them.
 */
#include "gameplay/tutorial/TutorialController.h"

#include "core/theme/Icon.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/level/Level.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float HandMoveSeconds = 2;

}  // namespace

void TutorialController::OnCreate() {
    InitializeVariables();
    const Ui hand = Picture(Icon::HandPressed).Size(220).Pin(Anchor::Center).Bind(_handSpriteRenderer);
    _canvas = Canvas::Create(GetNode(), CanvasLayer::Hud + 1, "Tutorial");
    _canvas->SafeArea().Add(Stack({hand}).Fill().NoInput().Hidden().Bind(_tutorial));
}

void TutorialController::InitializeVariables() {
    _tutorialSequence = {};
}

// Above the HUD, the hand would still show through a popup's dimmer.
void TutorialController::OnUpdate() {
    const bool isCovered = Popups().IsPopupActive();
    // True when the canvas is in the wrong state, so SetVisible is called only on a change.
    if (_canvas->IsVisible() == isCovered) _canvas->SetVisible(!isCovered);
}

bool TutorialController::IsHandOnScreen() const {
    return _isTutorialShowed && _canvas->IsVisible() && _tutorial->IsVisible() && _handSpriteRenderer->IsVisible();
}

void TutorialController::ShowTutorial(const Level& level) {
    const auto& items = level.TutorialPairMatchItems;
    if (_isTutorialShowed || items.empty() || !items.front()) return;
    _isTutorialShowed = true;
    SetTutorialStatus(true);
    SetTutorialHandStatus(true);
    StartHandSequence(items.front()->GetNode(), _targetTransform);
}

void TutorialController::HideTutorial() {
    if (!_isTutorialShowed) return;
    _isTutorialShowed = false;
    StopHandSequence(false);
    SetTutorialStatus(false);
    SetTutorialHandStatus(false);
}

void TutorialController::StartHandSequence(const Node& from, const Node& to) {
    // Puts the hand at the start at once, rather than where the last run left it until the tween's
    // first step.
    PlaceHand(HandPositionOver(from));
    _tutorialSequence =
        Animate(HandPositionOver(from), HandPositionOver(to), HandMoveSeconds, [this](Vec3 at) { PlaceHand(at); })
            .Ease(Ease::OutQuad)
            .Loops(Tween::Forever);
}

void TutorialController::StopHandSequence(bool completeSequence) {
    // The member is emptied before the tween is killed, so it never holds a dead one.
    std::exchange(_tutorialSequence, {}).Kill(completeSequence);
}

void TutorialController::SetTutorialStatus(bool isActive) {
    _tutorial->SetVisible(isActive);
}

void TutorialController::SetTutorialHandStatus(bool isActive) {
    _handSpriteRenderer->SetVisible(isActive);
}

Vec3 TutorialController::HandPositionOver(const Node& node) const {
    // The node's own height is ignored, which keeps the path level: a node at (2, 5, 3) puts the
    // hand at (2.2, 1, 1.8).
    return Vec3(node.Position().x, _handMovePosY, node.Position().z) + _handMoveOffset;
}

void TutorialController::PlaceHand(Vec3 position) {
    _handSpriteRenderer->MoveTo(Canvas::FromScreen(_camera.WorldToScreen(position)));
}

}  // namespace tandix
