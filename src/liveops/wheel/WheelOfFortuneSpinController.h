#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Ease.h"

namespace tandix {

class Body2D;
class Widget;

/// Turns the wheel, a kinematic body of the flat physics world, so that it stops on a slice chosen before it moved.
/// It speeds up from 0.6 to full speed, and when told to stop covers a few more whole turns while slowing down to
/// `minSpeed`, landing inside the slice clear of its edges. The pointer flicks, and ticks, at every slice boundary.
///
/// Slice 1 is under the pointer at rotation 0, and slice k lies 45 x (k - 1) degrees anticlockwise from it; the wheel
/// turns clockwise, towards decreasing angles.
///
/// The body moves at the fixed step (50 a second) and frames come at their own pace, so the wheel's image is drawn
/// between the body's last two angles: turned by the body itself it would stand still in some frames and jump two
/// steps in others.
class WheelOfFortuneSpinController : public Component {
public:
    struct Tuning {
        float speed = 13;        // degrees per physics step at multiplier 1
        float minSpeed = 0.08f;  // the multiplier at the end of a stop; above 0 so that it arrives
        float acceleratorMultiplier = 0.015f;
        int minStopTurnCountBeforeStop = 2;
        int maxStopTurnCountBeforeStop = 3;
        float indicatorRotateMultiplier = 24;  // the pointer's largest tilt, degrees
        float indicatorRotateLerpMultiplier = 18;
        /// Stop progress 0 to 1 to how far the speed has come down from full to `minSpeed`. This shape slows it
        /// evenly, as friction would: a stop of two to five turns takes 2 to 5 s.
        Curve stopAnimationCurve{{0, 0}, {0.5f, 0.316f}, {0.75f, 0.538f}, {0.9f, 0.733f}, {1, 1}};
    };

    /// `wheel` is the body, on a node of its own; `image` is the wheel as drawn.
    WheelOfFortuneSpinController(Body2D& wheel, Widget& image, Widget& indicator, float anglePerSlice, Tuning tuning);

    Event<> OnSpinStart;
    Event<int> OnSpinEnd;

    bool IsSpinning() const { return _isSpinning; }
    bool IsStopping() const { return _isStopping; }
    /// The wheel's angle, degrees, not wrapped: it keeps decreasing over the spins.
    float Rotation() const { return _rotation; }
    /// The angle the wheel is drawn at this frame: between the body's last two.
    float ShownRotation() const { return _shownRotation; }
    float IndicatorTilt() const { return _indicatorTilt; }
    float StopTarget() const { return _targetAngle; }

    void SpinWheelOfFortune(int rewardIndex);
    void StopWheelOfFortune();
    /// The stop target for that rotation, turn count and jitter; see the class comment.
    static float StopTargetFor(float rotation, int turns, int slice, float anglePerSlice, float jitter);

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void SetWheelRotation(float degrees, bool atOnce);

    Body2D& _wheel;
    Widget& _image;
    Widget& _indicator;
    Tuning _tuning;
    float _anglePerSlice;
    bool _isSpinning = false, _isStopping = false, _isTickArmed = true;
    int _targetSlice = 0;
    float _spinMultiplier = 0, _stopMultiplier = 0;
    float _rotation = 0, _previousRotation = 0, _shownRotation = 0;
    float _startAngle = 0, _targetAngle = 0, _moveAngle = 0;
    float _indicatorTarget = 0, _indicatorTilt = 0;
};

}  // namespace tandix
