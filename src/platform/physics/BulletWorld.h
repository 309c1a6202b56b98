#pragma once

#include <memory>

#include "platform/runtime/Math.h"

class btDiscreteDynamicsWorld;
class btQuaternion;
class btVector3;

namespace tandix {

/// Bullet's world and the parts that it is put together from.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();

    btDiscreteDynamicsWorld& Get();
    void SetMaxDepenetrationSpeed(float speed);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

btVector3 ToBullet(const Vec3& vector);
btQuaternion ToBullet(const Quat& rotation);
Vec3 FromBullet(const btVector3& vector);
Quat FromBullet(const btQuaternion& rotation);

}  // namespace tandix
