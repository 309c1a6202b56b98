/*
 * Turns vibration requests into rumble on the first haptic device SDL finds. Vibrate limits raw
 * numbers and Play looks up a fixed pulse; both end in Motor::Run, which records the pulse before
 * trying the hardware. The history therefore fills even in a headless engine or on a machine
 * without a motor.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <algorithm>

#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/History.h"

namespace tandix {
namespace {

constexpr int MaxAmplitude = 255;

// Each pair is milliseconds, then amplitude. The return after the switch serves values outside the
// enum, which give an empty pulse.
Vibration PulseOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {10, 40};
        case HapticType::Success: return {60, 150};
        case HapticType::Warning: return {60, 200};
        case HapticType::Failure: return {100, 255};
        case HapticType::LightImpact: return {20, 80};
        case HapticType::MediumImpact: return {40, 150};
        case HapticType::HeavyImpact: return {80, 255};
    }
    return {};
}

class Motor {
public:
    Motor() : _hasSubsystem(!Application::IsHeadless() && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_hasSubsystem && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
        // SDL plays simple rumble only on a device prepared by this call.
        if (_device) SDL_HapticRumbleInit(_device);
    }
    Motor(const Motor&) = delete;
    // The device must be closed while its subsystem still runs.
    ~Motor() {
        if (_device) SDL_HapticClose(_device);
        if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Run(Vibration vibration) {
        AppendToHistory(history, vibration);
        // SDL takes a strength from 0 to 1: amplitude 150 gives about 0.59.
        const float strength = static_cast<float>(vibration.amplitude) / MaxAmplitude;
        if (_device) SDL_HapticRumblePlay(_device, strength, static_cast<Uint32>(vibration.milliseconds));
    }

    std::vector<Vibration> history;

private:
    bool _hasSubsystem;
    SDL_Haptic* _device = nullptr;
};

}  // namespace

void Haptics::Vibrate(int milliseconds, int amplitude) {
    // Vibrate(-5, 300) becomes {0, 255}. A negative time would otherwise turn into a huge unsigned
    // one in Run.
    Global<Motor>().Run({std::max(milliseconds, 0), std::clamp(amplitude, 0, MaxAmplitude)});
}

void Haptics::Play(HapticType type) {
    Global<Motor>().Run(PulseOf(type));
}

const std::vector<Vibration>& Haptics::History() {
    return Global<Motor>().history;
}

void Haptics::ClearHistory() {
    Global<Motor>().history.clear();
}

}  // namespace tandix
