#pragma once

#include <cstdint>
#include <utility>

#include "platform/runtime/Math.h"

namespace tandix {

/// A small generator that gives the same numbers on every machine. Not for secrets.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// `max` is excluded; an empty range answers `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Quat Rotation();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t _state;
};

/// The engine's chance. Everything here follows from the engine's seed.
namespace Random {

/// The generator of the game's rules.
Rng& Shared();
/// Restarts the shared generator from `seed` and the engine's own.
void Seed(int seed);
inline float Value() {
    return Shared().Value();
}
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

/// For looks and sounds, so that they never change how a level plays.
Rng& Cosmetic();
/// A new generator, independent of all others.
Rng Fresh();

}  // namespace Random
}  // namespace tandix
