/*
 * Spawns pooled cars lane by lane and drives each to the far side, where it goes back to the pool.
 * Each lane holds the time of its next car, and a frame's update spawns one for the lanes that are
 * due. The controller sets a car up through InitializeCar; from then on the car moves itself on
 * fixed steps. Handles to the spawned cars are kept so that DestroyCars can send back those still
 * driving.
 */
#include "legacy/runner/TrafficController.h"

#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace tandix {

void TrafficController::OnCreate() {
    _firstSpawnCars = true;
    _shouldSpawnCars = true;
    // A time of 0 makes each lane due on the first update.
    _lineNextSpawnArr.assign(TrafficLineConfigs.size(), 0);
    _instantiatedCarControllers.clear();
}

const KitTemplate* TrafficController::GetRandomCar() const {
    if (CarPrefabs.empty()) return nullptr;
    // The upper bound is exclusive, so the result is a valid index. With 3 prefabs it is 0, 1 or
    // 2.
    return CarPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(CarPrefabs.size())))];
}

void TrafficController::OnUpdate() {
    if (_shouldSpawnCars) MoveCars();
}

void TrafficController::MoveCars() {
    const double now = Time::Now();
    // Lanes given after creation start due, as those given before.
    if (_lineNextSpawnArr.size() < TrafficLineConfigs.size()) _lineNextSpawnArr.resize(TrafficLineConfigs.size(), 0);
    for (size_t i = 0; i < TrafficLineConfigs.size(); ++i) {
        const TrafficLineConfig& lane = TrafficLineConfigs[i];
        // A lane lacking either end keeps its due time, so it can spawn as soon as both are set.
        if (_lineNextSpawnArr[i] - now > 0 || !lane.LineFrom || !lane.LineTo) continue;
        // After its first car a lane waits at most half its longest gap, 0 to 1.5 s by default;
        // later gaps run from 1.5 to 3 s.
        _lineNextSpawnArr[i] =
            now + (_firstSpawnCars ? Random::Range(0.0f, lane.LineMaxSpawnOffset / 2)
                                   : Random::Range(lane.LineMinSpawnOffset, lane.LineMaxSpawnOffset));
        const float speed = Random::Range(lane.LineMinSpeed, lane.LineMaxSpeed);
        const Vec3 from = lane.LineFrom->Position();
        Vec3 spawn = from;
        if (_firstSpawnCars) {
            const int inwards = -Random::Range(-39, -9);  // 10 to 39 units onto the road
            // Moves the car towards the middle from either side: with 20 inwards, a start at x =
            // 40 gives 20 and one at -40 gives -20.
            spawn.x = from.x >= 0 ? from.x - static_cast<float>(inwards) : from.x + static_cast<float>(inwards);
        } else {
            spawn.x = from.x >= 0 ? FarX : -FarX;
        }
        Vec3 target = lane.LineTo->Position();
        target.x = target.x >= 0 ? FarX : -FarX;
        const KitTemplate* car = GetRandomCar();
        if (!car) continue;
        Node& node = KitPool::Get().Spawn(*car, spawn, NoRotation, CarContainer);
        if (CarController* controller = node.Find<CarController>()) {
            controller->InitializeCar(spawn, target, speed);
            _instantiatedCarControllers.emplace_back(controller);
        }
    }
    // Cleared after the loop, so the lanes of the first pass share the same treatment.
    _firstSpawnCars = false;
}

void TrafficController::DestroyCars() {
    for (const Handle<CarController>& car : _instantiatedCarControllers) {
        // The handle is tested because a car's node may be gone by now. A car listed twice after
        // reuse is harmless, since DestroyCar ignores a repeated call.
        if (car) car->DestroyCar();
    }
    _instantiatedCarControllers.clear();
}

void CarController::InitializeCar(Vec3 from, Vec3 to, float speed) {
    // Clears the destroyed mark of a reused car, without which OnFixedStep would not move it.
    InitializeVariables();
    _from = from;
    _to = to;
    _speed = speed;
    // The car's forward axis points away from its target, which is why MoveCar subtracts Forward.
    // The two signs belong together. When both points coincide the rotation is left alone, as a
    // zero vector cannot be normalized.
    const Vec3 back = from - to;
    if (glm::length(back) > 0) GetNode().SetRotation(glm::quatLookAtLH(glm::normalize(back), Vec3(0, 1, 0)));
    _isMoving = true;
}

void CarController::OnFixedStep() {
    if (_isMoving && !_isDestroyed) MoveCar();
}

void CarController::MoveCar() {
    const Vec3 next = GetNode().Position() - GetNode().Forward() * _speed * Time::FixedDelta;
    if (Body2D* body = GetNode().Find<Body2D>()) {
        // The flat body's two axes are the world's x and z, so height is not passed on.
        body->MovePosition({next.x, next.z});
    } else {
        GetNode().SetPosition(next);
    }
    if (glm::distance(next, _to) <= ArriveDistance) DestroyCar();
}

void CarController::DestroyCar() {
    if (std::exchange(_isDestroyed, true)) return;
    _isMoving = false;
    try {
        KitPool::Get().Despawn(GetNode());
    } catch (const std::exception&) {
        // A car that the pool cannot take back just stops.
    }
}

}  // namespace tandix
