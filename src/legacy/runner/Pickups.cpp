/*
 * Spins and bursts gems, removes a collected bonus once, eases the tilt of an aiming aid and keeps
 * a marker over the crowd's leader. The four classes share no state. The marker's setters store
 * colour, amount and followed node, and its late update glides the widget towards the point that
 * Target computes from that node. Its widget handles are filled in OnCreate, so calls made earlier
 * change just the stored values.
 */
#include "legacy/runner/Pickups.h"

#include <cmath>

#include "core/util/CommonUtil.h"
#include "legacy/common/KitText.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/SmoothDamp.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {

void Diamond::OnCreate() {
    const Vec3 local = GetNode().LocalPosition();
    _isGoingToEnd = true;
    _moveStart = {MoveStartPosX, local.y, local.z};
    _moveEnd = {MoveEndPosX, local.y, local.z};
    _moveTargetPos = _moveEnd;
}

void Diamond::OnUpdate() {
    if (MeshRender) {
        Node& gem = MeshRender->GetNode();
        // The turn is multiplied on the right, which spins the gem about its own z axis however it
        // is tilted. At 120 degrees a second, a frame of 1/60 s adds 2 degrees.
        gem.SetLocalRotation(gem.LocalRotation() * Euler({0, 0, RotateSpeed * Time::Delta()}));
    }
}

void Diamond::Explode(int collectedDiamondAmount) {
    if (ShowDiamondAmountText && DiamondAmountText) {
        Node& text = DiamondAmountText->GetNode();
        MeshRenderer& letters = DiamondAmountText->Renderer();
        DiamondAmountText->SetText(std::to_string(collectedDiamondAmount));
        text.SetLocalEuler(InitialDiamondAmountTextRotation);
        text.SetActive(true);
        // Has to come before the rise and fade below are started, or it would stop them too.
        text.KillTweens();
        text.TweenLocalMoveY(text.LocalPosition().y + 2.5f, 0.5f).Ease(Ease::InSine);
        // A finished fade leaves the letters at alpha 0, so they are made opaque again before the
        // next one.
        letters.material.tint.a = 1;
        // The fade belongs to the text, so that a second burst stops the first one's fade with its rise.
        text.Animate(1.0f, 0.0f, 0.5f, [&letters](float alpha) { letters.material.tint.a = alpha; })
            .Ease(Ease::InSine)
            .OnComplete(&text, [&text] { text.SetActive(false); });
    }
    if (ShowExplodeParticle && ConfettiParticle) ConfettiParticle->Play();
    if (MeshRender) MeshRender->GetNode().SetActive(false);
    // Hiding the mesh does not stop contacts, so the colliders are switched off as well and the
    // burst gem cannot be touched again. A node without a body skips this.
    if (Body2D* body = GetNode().Find<Body2D>()) body->SetCollidersEnabled(false);
}

// Empty when no text is assigned or its node is inactive, which is how Explode leaves it after the
// half second of fading.
std::string Diamond::AmountShown() const {
    return DiamondAmountText && DiamondAmountText->GetNode().IsActive() ? DiamondAmountText->Text() : "";
}

bool Diamond::IsConfettiPlaying() const {
    return ConfettiParticle && ConfettiParticle->IsAlive();
}

void Bonus::Collect() {
    // Sets the flag and reads its old value in one step, so a repeated call returns before the
    // node is destroyed a second time.
    if (std::exchange(_isCollected, true)) return;
    Destroy();
}

void HitHelperRotater::OnStart() {
    // Starts on the target, so a value set before the first frame shows at once instead of easing
    // in from the default of 2.
    _lerpHitYPos = _targetYPos;
    RotateForHelp();
}

void HitHelperRotater::OnUpdate() {
    // Closes a share of the remaining gap: a frame of 0.1 s covers 5 % of it, so a gap of 4
    // shrinks to 3.8. The clamp stops a frame longer than 2 s from overshooting the target.
    _lerpHitYPos += (_targetYPos - _lerpHitYPos) * std::clamp(Time::Delta() * 0.5f, 0.0f, 1.0f);
    RotateForHelp();
}

void HitHelperRotater::RotateImmediate() {
    _lerpHitYPos = 1;
    RotateForHelp();
}

void HitHelperRotater::RotateForHelp() {
    // Just x is replaced. The y and z angles are read back from the current rotation, so a heading
    // set elsewhere is kept.
    const Vec3 euler = ToEuler(GetNode().LocalRotation());
    GetNode().SetLocalEuler({-15 * _lerpHitYPos, euler.y, euler.z});
}

void LeaderIndicatorBarUI::OnCreate() {
    Widget::OnCreate();
    _referenceVelocity = Vec3(1);
    _currentSmoothTime = SmoothTimeNormal;
    // A badge with the crowd's size over an arrow that points down at the leader. The marker's own point, where
    // it is placed, is the arrow's tip, so the badge stands clear above the leader.
    SetSize({170, 190});
    SetBlocksInput(false);
    // The badge's 110 and the arrow's 80 add up to the 190 of the column. Pinning its centre 95
    // up, half of that, puts the arrow's tip on the marker's point, so these numbers have to
    // change together.
    Add(Column({Panel(Theme::PillPanel.Colored(Gradient(Color::White())),
                      {Label("0", Theme::Heading).FontSize(64).SingleLine().Bind(_crowdAmountText)})
                    .Size(170, 110)
                    .Justify(Align::Center)
                    .AlignItems(Align::Center)
                    .Bind(_crowdBackgroundImage),
                Picture("pictures/arrow_down.svg").Size(80).Bind(_arrowImage)})
            .Gap(0)
            .AlignItems(Align::Center)
            .Size(170, 190)
            .Pin(Anchor::Center, 0, 95)
            .NoInput());
    // Comes after the Bind calls, since Paint can tint just the widgets that the handles already
    // reach.
    ResetColor();
}

// Leaves the stored initial colours alone, so the next ResetColor undoes it.
void LeaderIndicatorBarUI::ChangeColor(Color color) {
    Paint(color, color);
}

void LeaderIndicatorBarUI::ResetColor() {
    Paint(_initialArrowColor, _initialBackgroundColor);
}

void LeaderIndicatorBarUI::Paint(Color arrowColor, Color backgroundColor) {
    // Recorded even while the widgets do not exist yet. It follows the arrow's colour, not the
    // badge's.
    _shownColor = arrowColor;
    if (PictureWidget* arrow = _arrowImage.Get()) arrow->SetTint(arrowColor);
    if (PanelWidget* badge = _crowdBackgroundImage.Get()) badge->SetTint(backgroundColor);
}

void LeaderIndicatorBarUI::SetCrowdAmount(int crowdAmount) {
    _amount = std::to_string(crowdAmount);
    if (LabelWidget* text = _crowdAmountText.Get()) text->SetText(_amount);
}

void LeaderIndicatorBarUI::StartLeaderIndicator(Node& leader, int crowdAmount, Color indicatorColor) {
    SetLeaderIndicatorStatus(true);
    ChangeColor(indicatorColor);
    SetCrowdAmount(crowdAmount);
    // Snaps the marker over the leader at once, so it does not glide in from where it last stood.
    SetReferenceTransform(&leader);
}

void LeaderIndicatorBarUI::StopLeaderIndicator() {
    SetLeaderIndicatorStatus(false);
    ResetColor();
    SetCrowdAmount(0);
    // With nothing to follow, MoveIndicatorSmooth returns early and the hidden marker stays where
    // it is.
    SetReferenceTransform(nullptr);
}

void LeaderIndicatorBarUI::ChangeIndicatorColor(Color indicatorColor) {
    // Replaces the colours that ResetColor returns to, so unlike ChangeColor this outlasts
    // StopLeaderIndicator.
    _initialArrowColor = _initialBackgroundColor = indicatorColor;
    ResetColor();
}

void LeaderIndicatorBarUI::SetReferenceTransform(Node* referenceTransform) {
    _referenceTransform = referenceTransform;
    if (referenceTransform) MoveIndicatorSharp();
}

// Switches the followed node without a snap. The long smoothing time lets the marker glide over to
// the new one, and MoveIndicatorSmooth then shortens it again.
void LeaderIndicatorBarUI::ChangeReferenceTransform(Node* referenceTransform) {
    _referenceTransform = referenceTransform;
    _currentSmoothTime = SmoothTimeHit;
}

Vec2 LeaderIndicatorBarUI::Target() const {
    const Node* followed = _referenceTransform.Get();
    if (!followed) return Vec2(0);
    const Vec2 canvas =
        CommonUtil::WorldPositionToCanvasPosition(Canvas::ScreenSize(), followed->Position(), ReferenceCamera.Get());
    // The offset is added after the projection, so it is in canvas units and does not shrink with
    // distance from the camera.
    return canvas + Vec2(IndicatorOffset.x, IndicatorOffset.y);
}

void LeaderIndicatorBarUI::MoveIndicatorSharp(Vec3 /*targetPos*/) {
    // Overrides any y offset set from outside, and has to precede Target, which reads it.
    IndicatorOffset.y = 60;
    SetOffset(Target());
}

void LeaderIndicatorBarUI::MoveIndicatorSmooth() {
    if (!_referenceTransform) return;
    const Vec2 target = Target();
    const float step = Time::FixedDelta / 4;
    // Shortens the smoothing by a quarter of a fixed step per call. With a fixed step of 0.02 s
    // that is 0.005, so going from 0.4 back to 0.05 takes 70 calls. The clamp needs
    // SmoothTimeNormal to be no greater than SmoothTimeHit on each axis.
    _currentSmoothTime = glm::clamp(_currentSmoothTime - Vec3(step), SmoothTimeNormal, SmoothTimeHit);
    const Vec2 at = GetOffset();
    // SmoothDamp updates the velocity it is given, so the copies are written back below. Without
    // that the glide would lose its momentum from frame to frame.
    float vx = _referenceVelocity.x, vy = _referenceVelocity.y;
    const float x = SmoothDamp(at.x, target.x, vx, _currentSmoothTime.x, Time::Delta());
    const float y = SmoothDamp(at.y, target.y, vy, _currentSmoothTime.y, Time::Delta());
    _referenceVelocity.x = vx;
    _referenceVelocity.y = vy;
    SetOffset({x, y});
}

void LeaderIndicatorBarUI::OnLateUpdate() {
    MoveIndicatorSmooth();
}

}  // namespace tandix
