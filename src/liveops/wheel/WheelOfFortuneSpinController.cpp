/*
 * Runs a spin as a small state machine: spinning until told to stop, then stopping until the
 * target angle is reached. The two public calls only set flags, multipliers and angles;
 * OnFixedStep does the turning and raises OnSpinEnd with the slice that was passed in at the
 * start. OnUpdate moves nothing in the physics world: it draws the image and derives the pointer's
 * tilt and tick from the drawn angle.
 */
#include "liveops/wheel/WheelOfFortuneSpinController.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Widget.h"

namespace tandix {
namespace {

// The pointer's edge stays this far inside the slice on either side: (45 - 12) / 2 of jitter around its middle.
constexpr float SliceMargin = 12;

}  // namespace

// The body and both widgets are held by reference and must outlive the controller.
WheelOfFortuneSpinController::WheelOfFortuneSpinController(Body2D& wheel, Widget& image, Widget& indicator,
                                                           float anglePerSlice, Tuning tuning)
    : _wheel(wheel), _image(image), _indicator(indicator), _tuning(std::move(tuning)), _anglePerSlice(anglePerSlice) {}

void WheelOfFortuneSpinController::OnStart() {
    SetWheelRotation(0, true);
}

// Taking off the remainder m goes back to a whole turn, and the turns and the slice's offset are
// counted down from there. From -400 with 2 turns and slice 3 of 45 degrees, m is -40 and the
// target is -400 - (-40 + 720 + 90) = -1170, plus jitter. Going back can use up almost a full
// turn, so with turns at 1 the target could lie hardly below the start, or even above it.
float WheelOfFortuneSpinController::StopTargetFor(float rotation, int turns, int slice, float anglePerSlice,
                                                  float jitter) {
    const float m = std::fmod(rotation, 360.0f);  // keeps the sign of the rotation
    return rotation - (m + static_cast<float>(turns) * 360 + anglePerSlice * static_cast<float>(slice - 1)) + jitter;
}

void WheelOfFortuneSpinController::SpinWheelOfFortune(int rewardIndex) {
    if (_isSpinning) return;
    _isSpinning = _isStopping = false;
    _isTickArmed = true;
    _spinMultiplier = _stopMultiplier = 0;
    _startAngle = _targetAngle = _moveAngle = 0;
    _indicatorTarget = 0;
    _targetSlice = rewardIndex;
    _spinMultiplier = 0.6f;
    _isSpinning = true;
    OnSpinStart.Raise();
}

void WheelOfFortuneSpinController::StopWheelOfFortune() {
    if (!_isSpinning || _isStopping) return;
    const int turns = Random::Range(_tuning.minStopTurnCountBeforeStop, _tuning.maxStopTurnCountBeforeStop + 1);
    // With 45 degree slices the reach is 16.5, which leaves at least 6 degrees to the edge, 22.5
    // from the middle.
    const float reach = (_anglePerSlice - SliceMargin) / 2;
    const float jitter = Random::Range(-reach, reach);
    _startAngle = _rotation;
    _targetAngle = StopTargetFor(_rotation, turns, _targetSlice, _anglePerSlice, jitter);
    _moveAngle = _targetAngle - _startAngle;
    _isSpinning = false;
    _isStopping = true;
}

void WheelOfFortuneSpinController::OnFixedStep() {
    // Saved before the wheel moves, because OnUpdate blends from this angle to the new one.
    _previousRotation = _rotation;
    if (_isSpinning) {
        if (_spinMultiplier > 0) SetWheelRotation(_rotation - _spinMultiplier * _tuning.speed, false);
        // From 0.6 this takes 27 steps at 0.015 each, so the wheel goes from 7.8 to about 13
        // degrees a step.
        if (_spinMultiplier < 1) _spinMultiplier += _tuning.acceleratorMultiplier;
    } else if (_isStopping) {
        if (_rotation > _targetAngle) {
            SetWheelRotation(_rotation - _stopMultiplier * _tuning.speed, false);
        } else {
            // The last step may have carried the wheel a little past the target, so it is put
            // exactly on it.
            SetWheelRotation(_targetAngle, true);
            _isStopping = false;
            OnSpinEnd.Raise(_targetSlice);
        }
        // A listener of OnSpinEnd may have begun a new spin just above, which zeroes _moveAngle;
        // the test avoids dividing by it.
        const float progress = _moveAngle != 0 ? (_rotation - _startAngle) / _moveAngle : 1;
        // Sets the pace of the next step. Halfway the curve gives 0.316, so from 1 the multiplier
        // is down to about 0.71, or 9.2 degrees a step.
        _stopMultiplier = _spinMultiplier + (_tuning.minSpeed - _spinMultiplier) *
                                                std::clamp(_tuning.stopAnimationCurve.Evaluate(progress), 0.0f, 1.0f);
    }
}

void WheelOfFortuneSpinController::OnUpdate() {
    _shownRotation = _previousRotation + (_rotation - _previousRotation) * Time::FixedStepFraction();
    _image.SetRotation(_shownRotation);

    // The second fmod brings a negative angle into 0 to 360. At -50, z is 310 and p is 5, the
    // degrees turned since the last multiple of the slice angle.
    const float z = std::fmod(std::fmod(_shownRotation, 360.0f) + 360.0f, 360.0f);
    float p = std::abs(std::fmod(360 - z, _anglePerSlice));
    const float half = _anglePerSlice / 2, q = _anglePerSlice / 4;
    // Arming again only in this half gives at most one tick per slice angle, and holding p at half
    // makes the tilt below come out as 0.
    if (p > half) {
        _isTickArmed = true;
        p = half;
    }
    if (_isSpinning || _isStopping) {
        // For 45 degrees the tilt climbs to 24 at p = 11.25 and is back at 0 by 22.5.
        if (p <= q) {
            _indicatorTarget = p / q * _tuning.indicatorRotateMultiplier;
            if (_isTickArmed) {
                Controllers().AudioController->PlayWheelOfFortuneIndicatorSound();
                _isTickArmed = false;
            }
        } else {
            _indicatorTarget = _tuning.indicatorRotateMultiplier - (p - q) / q * _tuning.indicatorRotateMultiplier;
        }
    } else {
        _indicatorTarget = 0;
    }
    // Without the clamp a long frame would overshoot: 0.1 s x 18 gives 1.8 times the gap.
    const float follow = std::clamp(Time::Delta() * _tuning.indicatorRotateLerpMultiplier, 0.0f, 1.0f);
    _indicatorTilt += (_indicatorTarget - _indicatorTilt) * follow;
    _indicator.SetRotation(_indicatorTilt);
}

// The body turns during the physics step; only the landing is set at once, so that it is exact.
void WheelOfFortuneSpinController::SetWheelRotation(float degrees, bool atOnce) {
    _rotation = degrees;
    if (atOnce) {
        _previousRotation = degrees;
        _wheel.SetAngle(degrees);
    } else {
        _wheel.MoveRotation(degrees);
    }
}

}  // namespace tandix
