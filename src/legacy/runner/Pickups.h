#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/ui/Widget.h"

namespace tandix {

class Body2D;
class Camera;
class KitText;
class LabelWidget;
class MeshRenderer;
class PanelWidget;
class ParticleSystem;
class PictureWidget;

/// A gem the crowd collects by its tag "Diamond": it spins, and bursts into confetti with a rising amount.
class Diamond : public Component {
public:
    MeshRenderer* MeshRender = nullptr;
    KitText* DiamondAmountText = nullptr;  // the amount, drawn in the scene
    ParticleSystem* ConfettiParticle = nullptr;
    bool ShowExplodeParticle = true, ShowDiamondAmountText = true;
    float RotateSpeed = 120;  // degrees a second
    Vec3 InitialDiamondAmountTextRotation{32, 0, 0};
    float MoveSpeed = 1, MoveStartPosX = -1, MoveEndPosX = 1;  // a sideways run, prepared and never taken

    void Explode(int collectedDiamondAmount);
    std::string AmountShown() const;
    bool IsConfettiPlaying() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isGoingToEnd = true;
    Vec3 _moveTargetPos{0}, _moveStart{0}, _moveEnd{0};
};

/// A bonus the crowd collects by its tag "Bonus"; it goes once collected.
class Bonus : public Component {
public:
    float RotateSpeed = 90;  // an editor value; the bonus itself stands still
    void Collect();
    void Destroy() { DestroyNode(); }
    bool IsCollected() const { return _isCollected; }

private:
    bool _isCollected = false;
};

/// Tilts an aiming aid towards a target value from -2 to 2, that is +30 to -30 degrees about x.
class HitHelperRotater : public Component {
public:
    void SetTargetRotateY(float targetYPos) { _targetYPos = std::clamp(targetYPos, -2.0f, 2.0f); }
    void RotateImmediate();
    void RotateForHelp();
    float Shown() const { return _lerpHitYPos; }
    float Target() const { return _targetYPos; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float _targetYPos = 2;
    float _lerpHitYPos = 2;
};

/// A marker over the crowd's leader: an arrow, a badge in the crowd's colour and the crowd's size.
class LeaderIndicatorBarUI : public Widget {
public:
    Handle<Camera> ReferenceCamera;
    Vec3 SmoothTimeNormal{0.05f}, SmoothTimeHit{0.4f};
    Vec3 IndicatorOffset{0, 60, 0};

    void StartLeaderIndicator(Node& leader, int crowdAmount, Color indicatorColor);
    void StopLeaderIndicator();
    void SetLeaderIndicatorStatus(bool isActive) { SetVisible(isActive); }
    void ChangeColor(Color color);
    void ResetColor();
    void ChangeIndicatorColor(Color indicatorColor);
    void SetCrowdAmount(int crowdAmount);
    void SetReferenceTransform(Node* referenceTransform);
    void ChangeReferenceTransform(Node* referenceTransform);
    /// The argument is not read: the marker snaps over the followed transform.
    void MoveIndicatorSharp(Vec3 targetPos = Vec3(0));
    void MoveIndicatorSmooth();

    const std::string& AmountText() const { return _amount; }
    Color ShownColor() const { return _shownColor; }
    Vec3 CurrentSmoothTime() const { return _currentSmoothTime; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Vec2 Target() const;

    Handle<PictureWidget> _arrowImage;
    Handle<PanelWidget> _crowdBackgroundImage;
    Handle<LabelWidget> _crowdAmountText;
    Handle<Node> _referenceTransform;
    Vec3 _currentSmoothTime{0.05f};
    Vec3 _referenceVelocity{1};
    void Paint(Color arrowColor, Color backgroundColor);

    Color _initialArrowColor = Color::White(), _initialBackgroundColor = Color::White(), _shownColor = Color::White();
    std::string _amount = "0";
};

}  // namespace tandix
