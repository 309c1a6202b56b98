/*
 * Builds small scenes of bodies, colliders and triggers, steps the engine for a set time and
 * compares where things end up with heights and distances worked out by hand. The fixture places
 * components on fresh nodes under the scene root, and the tests hold on to the returned
 * references. A change made between steps, such as moving a node or switching a collider off, is
 * expected to count at once for casts and drawing. Tests that need several runs restart the engine
 * and build their scene again.
 */
#include "platform/physics/Physics.h"

#include <random>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Trigger.h"
#include "platform/render/MeshBuilder.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class T, class... Args>
    T& Place(Vec3 position, Args&&... args) {
        Node& node = Scenes::Root().AddChild();
        node.SetPosition(position);
        return node.Add<T>(std::forward<Args>(args)...);
    }

    // The box is 4 high and centred at -2, so its top lies at y = 0 and a resting body's height is
    // half its own size.
    void AddFloor() { Place<Collider>({0, -2, 0}, Shape::Box({30, 4, 30}), 0.8f); }

    /// Overlapping cushions above a closed tray of 10 by 14 units.
    std::vector<Rigidbody*> ReleaseHeap(int count) {
        AddFloor();
        Place<Collider>({0, 12, 0}, Shape::Box({30, 4, 30}), 0.05f);
        // The walls are 4 thick, so their inner faces lie at x = ±5 and z = ±7, and the lid's
        // underside at y = 10. The isInTray check below uses these same limits.
        for (const float side : {-1.0f, 1.0f}) {
            Place<Collider>({side * 7, 5, 0}, Shape::Box({4, 18, 30}), 0.05f);
            Place<Collider>({0, 5, side * 9}, Shape::Box({30, 18, 4}), 0.05f);
        }
        // The fixed seed gives each call the same heap, which the repeatability test depends on.
        std::mt19937 dice(7);
        std::uniform_real_distribution<float> roll(-1, 1);
        std::vector<Rigidbody*> heap;
        for (int i = 0; i < count; ++i) {
            // Braces evaluate the rolls from left to right; as plain function arguments their
            // order would be up to the compiler.
            auto& body = Place<Rigidbody>(Vec3{roll(dice) * 3.4f, 4 + roll(dice), roll(dice) * 5.6f}, cushion);
            body.GetNode().SetLocalEuler(Vec3{roll(dice), roll(dice), roll(dice)} * 180.0f);
            body.SetCollisionDetection(CollisionDetection::ContinuousDynamic);
            body.RightItself();
            heap.push_back(&body);
        }
        return heap;
    }

    static Vec3 Where(const Component& component) { return component.GetNode().Position(); }

    // A ball flattened along its local z, 1 wide and 0.5 thick, so the node's forward axis is the
    // cushion's face.
    const Shape cushion = Shape::Hull(MeshBuilder().Sphere(0.5f).Scale({1, 1, 0.5f}).Data().ExtremePoints());
    const Shape cube = Shape::Box(Vec3(1));
};

TEST_F(PhysicsTest, AnOverlappingHeapSettlesFaceUpAndNoThrowEscapes) {
    const std::vector<Rigidbody*> heap = ReleaseHeap(288);
    const auto isInTray = [](const Rigidbody* body) {
        return glm::all(glm::lessThan(glm::abs(Where(*body) - Vec3(0, 5, 0)), Vec3(5, 5, 7)));
    };
    // Either face may point up. A y above 0.6 means the face axis leans less than about 53 degrees
    // from the vertical.
    const auto facesUp = [](const Rigidbody* body) { return std::abs(body->GetNode().Forward().y) > 0.6f; };
    StepSeconds(8);
    EXPECT_TRUE(std::ranges::all_of(heap, isInTray));
    EXPECT_TRUE(std::ranges::all_of(heap, &Rigidbody::IsSleeping));
    // Up to 27 of the 288 may come to rest on edge or leaning on others.
    EXPECT_GT(std::ranges::count_if(heap, facesUp), 260);

    for (int i = 0; i < 200; ++i) {
        // The direction comes from the index, so the throws scatter widely yet are the same in
        // each run.
        heap[i]->AddForce(Euler({i * 37, i * 101, 0}) * Vec3(0, 0, 500), ForceMode::Impulse);
        StepFrames();
    }
    StepSeconds(2);
    EXPECT_TRUE(std::ranges::all_of(heap, isInTray));
}

TEST_F(PhysicsTest, TheSameRunGivesTheSameHeap) {
    const auto run = [&] {
        // Both runs need a fresh engine, as bodies left from the first would disturb the second.
        RestartEngine();
        const std::vector<Rigidbody*> heap = ReleaseHeap(80);
        StepSeconds(2);
        std::vector<Vec3> positions;
        for (const Rigidbody* body : heap) positions.push_back(Where(*body));
        return positions;
    };
    // The positions are compared exactly, without a tolerance, so a difference in the last bit
    // fails.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, OverlapsResolveGentlyAndFastBodiesStopAtThinWalls) {
    Global<Physics>().SetGravity(Vec3(0));
    Global<Physics>().SetMaxDepenetrationSpeed(0.5f);
    auto& first = Place<Rigidbody>({0, 0, 0}, Shape::Sphere(1));
    // The spheres start 0.2 apart and overlap deeply. Pushed apart at 0.5 a second for 0.4
    // seconds, they should be 0.2 + 0.2 = 0.4 apart, and the push must not leave them flying.
    auto& second = Place<Rigidbody>({0.2f, 0, 0}, Shape::Sphere(1));
    Place<Collider>({5, 10, 0}, Shape::Box({0.05f, 4, 4}));
    auto& bullet = Place<Rigidbody>({0, 10, 0}, Shape::Sphere(0.15f));
    // At 100 units a second the bullet crosses the 0.05 thick wall in half a millisecond, so
    // looking for contacts at the end of a step alone would miss it.
    bullet.SetCollisionDetection(CollisionDetection::ContinuousDynamic);
    bullet.maxSpeed = 100;
    bullet.SetVelocity({100, 0, 0});
    StepSeconds(0.4f);
    EXPECT_NEAR(Where(second).x - Where(first).x, 0.4f, 0.03f);
    EXPECT_LT(glm::length(second.Velocity()), 0.3f);
    EXPECT_LT(Where(bullet).x, 5);
}

TEST_F(PhysicsTest, EachSwitchDecidesWhereABodyEndsUp) {
    // Stands for any depth below the floor: the check lifts lower heights to -1, so it need not
    // know how far a body fell.
    constexpr float Fell = -1;
    // The last value is the expected height of the centre: 0.5 for the unit cube on the floor, 1.5
    // when scaled by 3, and 3 for a body that stays where it was placed.
    const std::tuple<const char*, void (*)(Rigidbody&), float> cases[] = {
        {"plain", [](Rigidbody&) {}, 0.5f},
        {"scaled", [](Rigidbody& b) { b.GetNode().SetLocalScale(3); }, 1.5f},
        {"weightless", [](Rigidbody& b) { b.SetUseGravity(false); }, 3},
        {"kinematic", [](Rigidbody& b) { b.SetKinematic(true); }, 3},
        {"frozen", [](Rigidbody& b) { b.SetConstraints(RigidbodyConstraints::FreezeAll()); }, 3},
        {"inactive", [](Rigidbody& b) { b.SetActive(false); }, 3},
        {"no collider", [](Rigidbody& b) { b.SetColliderEnabled(false); }, Fell},
        {"other layer", [](Rigidbody& b) { b.GetNode().SetLayer(4); }, Fell},
    };
    for (const auto& [name, change, height] : cases) {
        RestartEngine();
        // Set in each case, but it matters just to the body that moves to layer 4 and then falls
        // through the floor on layer 0.
        Global<Physics>().SetLayersCollide(0, 4, false);
        AddFloor();
        auto& body = Place<Rigidbody>({0, 3, 0}, cube);
        change(body);
        StepSeconds(2);
        EXPECT_NEAR(std::max(Where(body).y, Fell), height, 0.05f) << name;
    }
}

TEST_F(PhysicsTest, SleepersWakeWhenTheirSupportGoesOrAWallMovesIn) {
    AddFloor();
    auto& support = Place<Rigidbody>({0, 0.5f, 0}, cube);
    auto& sleeper = Place<Rigidbody>({0, 1.5f, 0}, cube);
    auto& wall = Place<Collider>({-3, 2, 0}, Shape::Box(Vec3(4)));
    // A kinematic support holds the sleeper up without having to settle itself.
    support.SetKinematic(true);
    StepSeconds(1.5f);
    ASSERT_TRUE(sleeper.IsSleeping());

    // The sleeper gets no call of its own; losing what it rests on has to wake it and let it drop
    // from 1.5 to 0.5.
    support.DestroyNode();
    StepSeconds(2);
    EXPECT_NEAR(Where(sleeper).y, 0.5f, 0.05f);

    // The wall is 4 wide, so at x = -1 its right face reaches 1 and has pushed the cube's centre
    // to 1.5.
    wall.GetNode().TweenLocalMoveX(-1, 3);
    StepSeconds(3.5f);
    EXPECT_NEAR(Where(sleeper).x, 1.5f, 0.15f);
}

TEST_F(PhysicsTest, ATriggerReportsEachVisitOnceAndStopsNothing) {
    AddFloor();
    auto& trigger = Place<Trigger>({0, 1, 0}, Shape::Capsule(1, 3));
    auto& body = Place<Rigidbody>({0, 5, 0}, cushion);
    std::string reports;
    trigger.OnEnter.Add(&trigger, [&] { reports += "in "; });
    trigger.OnExit.Add(&trigger, [&] { reports += "out "; });
    StepSeconds(3);
    EXPECT_LT(Where(body).y, 0.6f);
    // Becoming kinematic inside the trigger must not count as leaving and entering again.
    body.SetKinematic(true);
    StepFrames(5);
    EXPECT_EQ(reports, "in ");

    // At x = 1.7 the cushion reaches in to 1.2, clear of the capsule's radius of 1; at 0 it is
    // back inside.
    for (const float x : {1.7f, 0.0f}) {
        body.GetNode().SetPosition({x, 1, 0});
        StepFrames(5);
    }
    body.DestroyNode(0.1f);
    StepSeconds(0.5f);
    // Destroying the body while it is inside adds no closing "out".
    EXPECT_EQ(reports, "in out in ");
}

TEST_F(PhysicsTest, CastsSeeTheirLayersWhereTheNodesAreNow) {
    Physics& physics = Global<Physics>();
    AddFloor();
    auto& low = Place<Rigidbody>({0, 1, 0}, cube);
    auto& high = Place<Rigidbody>({9, 9, 9}, cube);
    for (Rigidbody* body : {&low, &high}) body->GetNode().SetLayer(31);
    // No step follows this move, so the casts below must read the node's present position and not
    // that of the last step.
    high.GetNode().SetPosition({0, 4, 0});
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    // Passes 0.2 beside the cubes, whose sides are at 0.5: a thin ray misses them, a sphere of
    // radius 0.3 touches both.
    const Ray beside{{0.7f, 10, 0}, {0, -1, 0}};

    EXPECT_EQ(physics.Raycast(down, 40).value().body, &high);
    EXPECT_NEAR(physics.Raycast(down, 40, LayerMask(0)).value().point.y, 0, 0.01f);
    // Five units from y = 10 end at 5, short of the upper cube's top at 4.5.
    EXPECT_FALSE(physics.Raycast(down, 5));
    EXPECT_FALSE(physics.Raycast(beside, 40, LayerMask(31)));
    const std::vector<RaycastHit> hits = physics.SphereCastAll(beside, 0.3f, 40, LayerMask(31));
    ASSERT_EQ(hits.size(), 2u);
    // The nearest hit comes first.
    EXPECT_EQ(hits[0].body, &high);
    high.SetColliderEnabled(false);
    EXPECT_EQ(physics.Raycast(down, 40).value().body, &low);
}

TEST_F(PhysicsTest, FramesBetweenStepsShowEvenMotionUnlessTheNodeIsMovedByHand) {
    auto& body = Place<Rigidbody>(Vec3(0), cube);
    body.SetUseGravity(false);
    body.SetDamping(0, 0);
    body.SetVelocity({6, 0, 0});
    // The correction shifts what is drawn, not the node, so the column of the combined matrix
    // gives the place seen on screen.
    const auto drawnX = [&] { return (body.DrawCorrection() * body.GetNode().WorldMatrix())[3].x; };
    StepFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnX();
        StepFrames();
        // At 6 units a second, 0.1 is the way covered in a sixtieth of a second.
        EXPECT_NEAR(drawnX() - before, 0.1f, 0.001f);
    }
    body.GetNode().SetPosition({-5, 0, 0});
    // Exact, because a move by hand must drop the correction at once and not glide to the new
    // place.
    EXPECT_EQ(drawnX(), -5);
}

}  // namespace
}  // namespace tandix
