#pragma once

#include <vector>

namespace tandix {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

struct Vibration {
    int milliseconds = 0;
    int amplitude = 0;  // 0 to 255

    bool operator==(const Vibration&) const = default;
};

/// The vibration motor. Does nothing noticeable on a device without one.
class Haptics {
public:
    static void Vibrate(int milliseconds, int amplitude);
    /// The pulse that stands for that kind of feedback.
    static void Play(HapticType type);

    /// The latest few hundred vibrations, oldest first.
    static const std::vector<Vibration>& History();
    static void ClearHistory();
};

}  // namespace tandix
