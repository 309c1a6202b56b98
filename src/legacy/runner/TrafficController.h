#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class CarController;
struct KitTemplate;

/// One lane of traffic.
struct TrafficLineConfig {
    Node* LineFrom = nullptr;                                 // the sign of its x says which side the cars come from
    Node* LineTo = nullptr;                                   // and this one's, which side they drive to
    float LineMinSpeed = 6, LineMaxSpeed = 10;                // units a second
    float LineMinSpawnOffset = 1.5f, LineMaxSpawnOffset = 3;  // seconds between cars
};

/// Sends cars along its lanes across the course. The first cars already stand on the road; later ones come in
/// from x = +-40 and return to the pool near the other side.
class TrafficController : public Component {
public:
    static constexpr float FarX = 40;

    Node* CarContainer = nullptr;
    std::vector<const KitTemplate*> CarPrefabs;
    std::vector<TrafficLineConfig> TrafficLineConfigs;

    void StartCarSpawn() { _shouldSpawnCars = true; }
    void StopCarSpawn() { _shouldSpawnCars = false; }
    const KitTemplate* GetRandomCar() const;
    void DestroyCars();
    const std::vector<Handle<CarController>>& Cars() const { return _instantiatedCarControllers; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { DestroyCars(); }

private:
    void MoveCars();

    bool _firstSpawnCars = true;
    bool _shouldSpawnCars = true;
    std::vector<double> _lineNextSpawnArr;
    std::vector<Handle<CarController>> _instantiatedCarControllers;
};

/// A car that drives from its lane's start towards its end.
class CarController : public Component {
public:
    static constexpr float ArriveDistance = 4;

    void InitializeCar(Vec3 from, Vec3 to, float speed);
    void MoveCar();
    void DestroyCar();
    void InitializeVariables() { _isMoving = _isDestroyed = false; }
    bool IsMoving() const { return _isMoving; }
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    void OnFixedStep() override;

private:
    Vec3 _from{0}, _to{0};
    float _speed = 0;
    bool _isMoving = false, _isDestroyed = false;
};

}  // namespace tandix
