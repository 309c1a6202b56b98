#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace tandix {

class Body2D;

/// Which flat world a body lives in. Wall: the nodes' x and y (z ignored). Ground: x and z (y ignored).
enum class Plane2D { Wall, Ground };

struct RaycastHit2D {
    Body2D* body = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Two flat physics worlds, stepped with the engine's fixed step: `Global<Physics2D>()`. A node's layer (0 to 31)
/// decides what its bodies meet; queries take a mask of layers. Lengths are in units, angles in degrees.
class Physics2D : public Object {
public:
    Physics2D();
    ~Physics2D() override;

    /// (0, -9.81) on the wall, nothing on the ground.
    void SetGravity(Plane2D plane, Vec2 gravity);
    /// All layers meet until told otherwise. Triggers follow this too; queries do not.
    void SetLayersCollide(int first, int second, bool collide);
    bool DoLayersCollide(int first, int second) const;

    /// The nearest hit along the ray, which need not be of unit length.
    std::optional<RaycastHit2D> Raycast(Plane2D plane, Vec2 origin, Vec2 direction, float distance,
                                        uint32_t layers = ~0u);
    /// Every body that the segment crosses, once per collider it crosses, nearest first.
    std::vector<RaycastHit2D> SegmentAll(Plane2D plane, Vec2 from, Vec2 to, uint32_t layers = ~0u);
    /// Every body that touches the box, once per collider.
    std::vector<Body2D*> OverlapBox(Plane2D plane, Vec2 center, Vec2 size, float angle, uint32_t layers = ~0u);
    /// The first of them.
    Body2D* OverlapBoxFirst(Plane2D plane, Vec2 center, Vec2 size, float angle, uint32_t layers = ~0u);

    struct World;

private:
    friend class Body2D;

    void Step();
    World& Of(Plane2D plane) { return *_worlds[static_cast<size_t>(plane)]; }

    std::array<std::unique_ptr<World>, 2> _worlds;
    std::array<uint32_t, 32> _collidesWith{};
};

}  // namespace tandix
