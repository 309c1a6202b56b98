/*
 * Tests 2D bodies through the nodes that carry them. Make creates a node with one shaped body, the
 * tests step the engine, and then they read node positions, recorded events or the answers of
 * Physics2D queries. A body lives in the Wall plane, which uses x and y, or in the Ground plane,
 * which uses x and z.
 */
#include <gmock/gmock.h>

#include "platform/physics2d/Body2D.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class Physics2DTest : public EngineTest {
protected:
    // The new node hangs under the scene root, so the returned reference is good for as long as
    // that node and its body exist.
    Body2D& Make(const std::string& name, BodyKind2D kind, Vec3 at, Shape2D shape, int layer = 0,
                 Plane2D plane = Plane2D::Wall) {
        Node& node = Scenes::Root().AddChild(name);
        node.SetLayer(layer);
        node.SetPosition(at);
        Body2D& body = node.Add<Body2D>(kind, plane);
        body.AddShape(shape);
        return body;
    }
};

TEST_F(Physics2DTest, ADynamicBodyMovesItsNodeAndMeetsTriggersAndWalls) {
    Body2D& ball = Make("ball", BodyKind2D::Dynamic, {0, 0, 5}, {.kind = Shape2D::Kind::Circle, .size = Vec2(0.5f)});
    // Without gravity the ball keeps its height and flies straight at the gate and the wall.
    ball.SetGravityScale(0);
    Body2D& gate = Make("gate", BodyKind2D::Static, {3, 0, 0}, {.size = {0.2f, 4}, .isTrigger = true});
    Make("wall", BodyKind2D::Static, {6, 0, 0}, {.size = {0.2f, 4}});
    std::vector<std::string> seen;
    Object owner;
    ball.OnTriggerEnter.Add(&owner, [&](Body2D& other) { seen.push_back("enter " + other.GetNode().name); });
    ball.OnTriggerExit.Add(&owner, [&](Body2D& other) { seen.push_back("leave " + other.GetNode().name); });
    ball.OnCollisionEnter.Add(&owner,
                              [&](const Collision2D& hit) { seen.push_back("hit " + hit.other->GetNode().name); });
    gate.OnTriggerEnter.Add(&owner, [&](Body2D& other) { seen.push_back("gate saw " + other.GetNode().name); });

    // Unhindered, the ball would cover 10 units in the second stepped here, well past the gate at
    // 3 and the wall at 6.
    ball.SetVelocity({10, 0});
    StepSeconds(1);
    // Which side of the trigger hears first is left open, so the order is not compared. The wall
    // must still come last.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("enter gate", "gate saw ball", "leave gate", "hit wall"));
    EXPECT_EQ(seen.back(), "hit wall");
    EXPECT_LT(ball.GetNode().Position().x, 6);
    EXPECT_EQ(ball.GetNode().Position().z, 5);  // the wall plane leaves z alone
}

TEST_F(Physics2DTest, QueriesFindBodiesOnTheLayersAsked) {
    Make("a", BodyKind2D::Static, {2, 0, 0}, {.size = Vec2(1)}, 14);
    Make("b", BodyKind2D::Static, {4, 0, 0}, {.size = Vec2(1)}, 14);
    Make("c", BodyKind2D::Static, {6, 0, 0}, {.size = Vec2(1)}, 3);
    StepFrames(1);
    Physics2D& physics = Global<Physics2D>();
    // The mask has a bit for layer 14, so "c" on layer 3 is passed over although the segment
    // crosses it.
    const auto along = physics.SegmentAll(Plane2D::Wall, {0, 0}, {10, 0}, 1u << 14);
    ASSERT_EQ(along.size(), 2u);
    EXPECT_EQ(along[0].body->GetNode().name, "a");
    // The box is 1 wide around x = 2, so its near side lies at 1.5.
    EXPECT_NEAR(along[0].distance, 1.5f, 1e-3f);
    // Cast from the right and without a mask, the ray meets "c" first.
    const auto first = physics.Raycast(Plane2D::Wall, {10, 0}, {-1, 0}, 20);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body->GetNode().name, "c");
    // "a" ends at x = 2.5 and "b" begins at 3.5, so a box around 3 touches both once it reaches
    // beyond 0.5 to each side.
    EXPECT_EQ(physics.OverlapBox(Plane2D::Wall, {3, 0}, {1.6f, 1.6f}, 0, 1u << 14).size(), 2u);
    EXPECT_TRUE(physics.OverlapBox(Plane2D::Wall, {3, 3}, {1.6f, 1.6f}, 0).empty());
    // The same spot in the other plane is empty, since the bodies are on the wall.
    EXPECT_EQ(physics.OverlapBox(Plane2D::Ground, {3, 0}, {1.6f, 1.6f}, 0).size(), 0u);
}

TEST_F(Physics2DTest, AKinematicMoveReachesItsTargetInOneStepAndCollidersCanBeSwitchedOff) {
    Body2D& mover = Make("mover", BodyKind2D::Kinematic, {0, 0, 0}, {.size = Vec2(1)}, 0, Plane2D::Ground);
    mover.MovePosition({2, 3});
    StepFrames(2);
    // The second coordinate of a Ground body shows up as the node's z.
    EXPECT_EQ(mover.Position(), Vec2(2, 3));
    EXPECT_NEAR(mover.GetNode().Position().x, 2, 1e-4f);
    EXPECT_NEAR(mover.GetNode().Position().z, 3, 1e-4f);
    Physics2D& physics = Global<Physics2D>();
    EXPECT_EQ(physics.OverlapBox(Plane2D::Ground, {2, 3}, Vec2(0.5f), 0).size(), 1u);
    // Switching the colliders off takes effect on queries at once, with no frame between.
    mover.SetCollidersEnabled(false);
    EXPECT_TRUE(physics.OverlapBox(Plane2D::Ground, {2, 3}, Vec2(0.5f), 0).empty());
}

}  // namespace
}  // namespace tandix
