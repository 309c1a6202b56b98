/*
 * Puts together a Bullet world and converts vectors and rotations to and from Bullet's types. The
 * parts sit in a struct that the header only declares, so its users need no Bullet headers. The
 * solver lets Bullet set up the contacts, then changes those between two movable bodies before
 * they are solved.
 */
#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace tandix {
namespace {

constexpr float SecondsBeforeSleep = 0.5f;

/// Lets loose bodies that overlap spring apart, but no faster than a limit. Walls push at full strength, so nothing is
/// squeezed through them, and add no velocity.
class GentleSolver : public btSequentialImpulseConstraintSolver {
public:
    float maxSpeed = 5;

protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                          int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                          const btContactSolverInfo& info, btIDebugDraw* drawer) override {
        const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
            bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
            if (!IsLoose(contact.m_solverBodyIdA) || !IsLoose(contact.m_solverBodyIdB)) continue;
            // Bullet split this push off to shift positions only; here it joins the impulse that
            // changes velocity, and is zeroed so as not to act twice. Two bodies of mass 1 meeting
            // head-on have a factor of 1 / (1 + 1) = 0.5, so a speed of 5 caps it at 2.5.
            contact.m_rhs += std::min(std::exchange(contact.m_rhsPenetration, 0), maxSpeed * contact.m_jacDiagABInv);
        }
        return result;
    }

private:
    // Bodies without mass share a solver body whose original is null.
    bool IsLoose(int solverBody) const { return m_tmpSolverBodyPool[solverBody].m_originalBody != nullptr; }
};

}  // namespace

struct BulletWorld::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    GentleSolver solver;
    // Keeps pointers to the parts above, so it must stay last: built after them and destroyed
    // before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BulletWorld::BulletWorld() : _parts(std::make_unique<Parts>()) {
    gDeactivationTime = SecondsBeforeSleep;
    // A step then skips the bounds of sleeping bodies, so `Collider::FollowNode` updates them
    // itself after a move.
    _parts->world.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

btDiscreteDynamicsWorld& BulletWorld::Get() {
    return _parts->world;
}

void BulletWorld::SetMaxDepenetrationSpeed(float speed) {
    _parts->solver.maxSpeed = speed;
}

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace tandix
