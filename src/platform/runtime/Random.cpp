/*
 * Produces repeatable numbers from one configured seed. The `seeds` generator feeds the shared and
 * cosmetic ones and each fresh one, so drawing from one stream leaves the others alone.
 */
#include "platform/runtime/Random.h"

#include <cmath>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct Generators {
    Rng seeds{Engine::Current().Config().seed};
    Rng shared{seeds.Next()};
    Rng cosmetic{seeds.Next()};
};

}  // namespace

uint64_t Rng::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Rng::Value() {
    // The top 24 bits fit a float exactly, so the largest answer is 16777215 / 16777216 and
    // rounding cannot reach 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits, as INT_MIN to INT_MAX overflows int. Range(3, 6) adds a
    // remainder of 0 to 2, giving 3 to 5.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Rng::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec3 Rng::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

Quat Rng::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * Euler({0, 0, Range(0.0f, 360.0f)});
}

Rng& Random::Shared() {
    return Global<Generators>().shared;
}

void Random::Seed(int seed) {
    // Works on a temporary generator, so `seeds` does not advance and later fresh generators are
    // unchanged.
    Shared() = Rng(Rng(Engine::Current().Config().seed).Next() + seed);
}

Rng& Random::Cosmetic() {
    return Global<Generators>().cosmetic;
}

Rng Random::Fresh() {
    return Rng(Global<Generators>().seeds.Next());
}

}  // namespace tandix
