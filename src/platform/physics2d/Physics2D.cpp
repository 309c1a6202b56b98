/*
 * Runs two Box2D worlds, one for each plane, and answers ray and box queries against them. In each
 * fixed step the bodies of a world pull from their nodes, the world is solved, and they push back.
 * Contacts met on the way are only noted by the relay; their events go out after both worlds have
 * stepped, when handlers may change bodies freely. The layer table is shared by both worlds and
 * governs contacts, while queries use their own mask.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Native2D.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

Body2D* BodyOf(b2Fixture* fixture) {
    return reinterpret_cast<Body2D*>(fixture->GetBody()->GetUserData().pointer);
}

// Bit n stands for layer n, so a mask of 5 takes layers 0 and 2.
bool InMask(const Body2D& body, uint32_t layers) {
    return (layers >> body.GetNode().Layer() & 1u) != 0;
}

}  // namespace

// Decides which pairs meet, and notes what began and ended during a step, for after it.
class ContactRelay : public b2ContactFilter, public b2ContactListener {
public:
    // The table is held by reference, so a change of layers is seen without telling the relay; the
    // table must live as long as the relay is used.
    explicit ContactRelay(const std::array<uint32_t, 32>& collidesWith) : _collidesWith(collidesWith) {}

    // Box2D asks this when two fixtures first come near each other and again after Refilter, not
    // at each step. A later change to the table therefore leaves existing contacts as they are
    // until then.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Body2D* first = BodyOf(a);
        const Body2D* second = BodyOf(b);
        if (!first || !second || first == second) return false;
        if (!first->AreCollidersEnabled() || !second->AreCollidersEnabled()) return false;
        return (_collidesWith[static_cast<size_t>(first->GetNode().Layer())] >> second->GetNode().Layer() & 1u) != 0;
    }

    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }

    struct Happening {
        // Handles, because a handler of an earlier event may destroy a body that a later one
        // names.
        Handle<Body2D> a, b;
        bool isTrigger = false;
        bool isBegin = true;
        Vec2 point{0}, normal{0}, relativeVelocity{0};
    };
    std::vector<Happening> happenings;

private:
    void Note(b2Contact* contact, bool isBegin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Body2D* a = BodyOf(fa);
        Body2D* b = BodyOf(fb);
        if (!a || !b) return;
        Happening happening{a, b, fa->IsSensor() || fb->IsSensor(), isBegin};
        // Triggers produce no contact points, and an ended contact has none left to read.
        if (isBegin && !happening.isTrigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            happening.point = {manifold.points[0].x, manifold.points[0].y};
            happening.normal = {manifold.normal.x, manifold.normal.y};
            const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]);
            const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]);
            // How fast b moves as seen from a at the contact point, spin included: a at 3 and b at
            // -2 give -5.
            happening.relativeVelocity = {vb.x - va.x, vb.y - va.y};
        }
        happenings.push_back(happening);
    }

    const std::array<uint32_t, 32>& _collidesWith;
};

// The Box2D world keeps pointers to the relay beside it, so a World must stay at one address; the
// owner holds it by unique_ptr.
struct Physics2D::World {
    explicit World(b2Vec2 gravity, const std::array<uint32_t, 32>& collidesWith) : world(gravity), relay(collidesWith) {
        world.SetContactFilter(&relay);
        world.SetContactListener(&relay);
    }

    b2World world;
    ContactRelay relay;
    // Not owned: bodies enter in Build and leave in Unbuild.
    std::vector<Body2D*> bodies;
};

b2World& NativeWorld(Physics2D::World& world) {
    return world.world;
}

void ListBody(Physics2D::World& world, Body2D* body, bool listed) {
    if (listed) {
        world.bodies.push_back(body);
    } else {
        std::erase(world.bodies, body);
    }
}

Physics2D::Physics2D() {
    _collidesWith.fill(~0u);
    // The index is the value of Plane2D, wall first.
    _worlds[0] = std::make_unique<World>(b2Vec2(0, -9.81f), _collidesWith);
    _worlds[1] = std::make_unique<World>(b2Vec2(0, 0), _collidesWith);
    Application::Frame().OnFixedStep.Add(this, &Physics2D::Step);
}

Physics2D::~Physics2D() = default;

void Physics2D::SetGravity(Plane2D plane, Vec2 gravity) {
    Of(plane).world.SetGravity({gravity.x, gravity.y});
}

void Physics2D::SetLayersCollide(int first, int second, bool collide) {
    const auto set = [&](int a, int b) {
        if (collide) {
            _collidesWith[static_cast<size_t>(a)] |= 1u << b;
        } else {
            _collidesWith[static_cast<size_t>(a)] &= ~(1u << b);
        }
    };
    set(first, second);
    set(second, first);
}

bool Physics2D::DoLayersCollide(int first, int second) const {
    return (_collidesWith[static_cast<size_t>(first)] >> second & 1u) != 0;
}

void Physics2D::Step() {
    for (auto& world : _worlds) {
        // A copy, so that changes to the live list cannot upset the loops; a body added meanwhile
        // is first pulled at the next step.
        const std::vector<Body2D*> bodies = world->bodies;
        for (Body2D* body : bodies) body->PullFromNode();
        // 8 velocity and 3 position iterations.
        world->world.Step(Time::FixedDelta, 8, 3);
        for (Body2D* body : bodies) body->PushToNode();
    }
    for (auto& world : _worlds) {
        // The list is taken out first, so contacts that end because a handler removes a body go
        // into a new list and are reported later.
        const auto happenings = std::exchange(world->relay.happenings, {});
        for (const ContactRelay::Happening& happening : happenings) {
            Body2D* a = happening.a.Get();
            Body2D* b = happening.b.Get();
            if (!a || !b) continue;
            if (happening.isTrigger) {
                (happening.isBegin ? a->OnTriggerEnter : a->OnTriggerExit).Raise(*b);
                // The first handler may have destroyed either body, so both handles are read again
                // before the other side is told.
                if ((b = happening.b.Get()) && (a = happening.a.Get()))
                    (happening.isBegin ? b->OnTriggerEnter : b->OnTriggerExit).Raise(*a);
            } else if (happening.isBegin) {
                // The normal points from a to b, so b gets it reversed, along with the velocity.
                a->OnCollisionEnter.Raise({b, happening.point, happening.normal, happening.relativeVelocity});
                if ((b = happening.b.Get()) && (a = happening.a.Get()))
                    b->OnCollisionEnter.Raise({a, happening.point, -happening.normal, -happening.relativeVelocity});
            }
        }
    }
}

std::optional<RaycastHit2D> Physics2D::Raycast(Plane2D plane, Vec2 origin, Vec2 direction, float distance,
                                               uint32_t layers) {
    const float length = glm::length(direction);
    if (length <= 1e-6f || distance <= 0) return std::nullopt;
    // The direction is made unit length first: from (1, 2) along (0, -3) at distance 5, the ray
    // ends at (1, -3).
    const Vec2 to = origin + direction / length * distance;
    std::vector<RaycastHit2D> hits = SegmentAll(plane, origin, to, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::SegmentAll(Plane2D plane, Vec2 from, Vec2 to, uint32_t layers) {
    struct Collector : b2RayCastCallback {
        uint32_t layers;
        Vec2 from, to;
        std::vector<RaycastHit2D> hits;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Body2D* body = BodyOf(fixture);
            // -1 tells Box2D to pass over this fixture and go on.
            if (!body || !body->AreCollidersEnabled() || !InMask(*body, layers)) return -1;
            hits.push_back({body, {point.x, point.y}, {normal.x, normal.y}, glm::length(to - from) * fraction});
            // 1 leaves the ray at full length, so farther fixtures are reported too. They come in
            // no set order, hence the sort below.
            return 1;
        }
    } collector;
    collector.layers = layers;
    collector.from = from;
    collector.to = to;
    // Box2D does not accept a ray without length.
    if (glm::length(to - from) <= 1e-6f) return {};
    Of(plane).world.RayCast(&collector, {from.x, from.y}, {to.x, to.y});
    std::ranges::stable_sort(collector.hits, {}, &RaycastHit2D::distance);
    return collector.hits;
}

// First gathers fixtures whose bounds meet those of the turned box, then tests the real shapes.
// Triggers count as well, and a body with two touching colliders is listed twice.
std::vector<Body2D*> Physics2D::OverlapBox(Plane2D plane, Vec2 center, Vec2 size, float angle, uint32_t layers) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x, 1e-4f) / 2, std::max(size.y, 1e-4f) / 2, {0, 0}, 0);
    const b2Transform boxTransform({center.x, center.y}, b2Rot(glm::radians(angle)));
    b2AABB bounds;
    box.ComputeAABB(&bounds, boxTransform, 0);

    struct Collector : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
    } collector;
    Of(plane).world.QueryAABB(&collector, bounds);
    std::vector<Body2D*> bodies;
    for (b2Fixture* fixture : collector.found) {
        Body2D* body = BodyOf(fixture);
        if (!body || !body->AreCollidersEnabled() || !InMask(*body, layers)) continue;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(fixture->GetShape(), child, &box, 0, fixture->GetBody()->GetTransform(), boxTransform)) {
                bodies.push_back(body);
                // One touching part is enough to list the fixture once.
                break;
            }
        }
    }
    return bodies;
}

// First in the order Box2D reports them, which need not be the nearest; null when nothing touches.
Body2D* Physics2D::OverlapBoxFirst(Plane2D plane, Vec2 center, Vec2 size, float angle, uint32_t layers) {
    const std::vector<Body2D*> bodies = OverlapBox(plane, center, size, angle, layers);
    return bodies.empty() ? nullptr : bodies.front();
}

}  // namespace tandix
