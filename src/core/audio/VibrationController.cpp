/*
 * Turns named kinds of vibration into a haptic type on iOS or a duration and strength elsewhere.
 * Single vibrations go straight through Vibrate(), while the fail and long patterns are routines
 * that call it repeatedly and are held by handles so they can be stopped. The player's switch is
 * read and written through GroundSources(), and Vibrate() itself does not check it.
 */
#include "core/audio/VibrationController.h"

#include "core/CoreSources.h"
#include "platform/device/Device.h"
#include "platform/runtime/Random.h"

namespace tandix {

struct VibrationController::Kind {
    int milliseconds;
    int amplitude;
    HapticType haptic;

    static const Kind Default, Success, Light, Heavy;
};

// Defined outside the struct because its type is still incomplete inside its own body.
constexpr VibrationController::Kind VibrationController::Kind::Default{20, 80, HapticType::LightImpact};
constexpr VibrationController::Kind VibrationController::Kind::Success{60, 150, HapticType::MediumImpact};
constexpr VibrationController::Kind VibrationController::Kind::Light{16, 30, HapticType::LightImpact};
constexpr VibrationController::Kind VibrationController::Kind::Heavy{80, 255, HapticType::HeavyImpact};

void VibrationController::VibrateDefault() {
    Vibrate(Kind::Default);
}

void VibrationController::VibrateSuccess() {
    Vibrate(Kind::Success);
}

void VibrationController::VibrateLight() {
    Vibrate(Kind::Light);
}

void VibrationController::VibrateHeavy() {
    Vibrate(Kind::Heavy);
}

void VibrationController::HapticDefault() {
    Haptic(Kind::Default.haptic);
}

void VibrationController::Vibrate(const Kind& kind) {
    if (Device::IsIOS()) {
        VibrateIos(kind.haptic);
    } else {
        VibrateAndroid(kind.milliseconds, kind.amplitude);
    }
}

void VibrationController::StartVibrateFail() {
    // Without this, a second start would leave two routines pulsing at once and only the newer one
    // could be stopped.
    StopVibrateFail();
    _vibrateFailCoroutine = Run(VibrateFail());
}

Task VibrationController::VibrateFail() {
    for (int pulse = 0; pulse < 2; ++pulse) {
        Vibrate(Kind::Light);
        co_await Seconds(0.14f);
    }
}

void VibrationController::StartVibrateLong() {
    StopVibrateLong();
    _vibrateLongCoroutine = Run(VibrateLong());
}

Task VibrationController::VibrateLong() {
    Rng& chance = Random::Cosmetic();
    // Has no end of its own: StopVibrateLong() must stop it.
    while (true) {
        // Pulses of about 14 to 20 ms every 60 ms, varied slightly in length and strength, merge
        // into an uneven rumble.
        Vibrate({chance.Range(14, 20), chance.Range(40, 60), HapticType::LightImpact});
        co_await Seconds(0.06f);
    }
}

void VibrationController::SetVibrateMuteStatus(bool value) {
    GroundSources().setVibrationActive(value);
}

void VibrationController::ToggleVibration() {
    const bool turnOn = !GroundSources().isVibrationActive();
    // Written before the vibration, so the switch is already on when the confirming pulse plays.
    SetVibrateMuteStatus(turnOn);
    if (turnOn) VibrateDefault();
}

}  // namespace tandix
