#pragma once

#include "platform/device/Haptics.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The game's kinds of vibration. Callers check the player's vibration switch first.
class VibrationController : public Component {
public:
    void VibrateDefault();
    void VibrateSuccess();
    void VibrateLight();
    void VibrateHeavy();

    /// Two light pulses. Starting again begins from the first.
    void StartVibrateFail();
    void StopVibrateFail() { _vibrateFailCoroutine.Stop(); }
    /// A rumble that goes on until stopped.
    void StartVibrateLong();
    void StopVibrateLong() { _vibrateLongCoroutine.Stop(); }

    /// `amplitude` is 0 to 255.
    void VibrateAndroid(int milliseconds, int amplitude) { Haptics::Vibrate(milliseconds, amplitude); }
    void VibrateIos(HapticType type) { Haptic(type); }
    void Haptic(HapticType type) { Haptics::Play(type); }
    void HapticDefault();

    /// Writes `value` to the player's vibration switch.
    void SetVibrateMuteStatus(bool value);
    /// Flips the switch, with one vibration when that turns it on.
    void ToggleVibration();

private:
    struct Kind;

    void Vibrate(const Kind& kind);
    Task VibrateFail();
    Task VibrateLong();

    TaskHandle _vibrateFailCoroutine;
    TaskHandle _vibrateLongCoroutine;
};

}  // namespace tandix
