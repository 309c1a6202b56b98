/*
 * Hangs a ball on a rope and checks its rest position, its swing, and what happens when the rope's
 * node moves, its simulation stops or the ball is destroyed. Hang must come first in a test, since
 * it sets the pointers that the helpers read. The expected heights all follow from the top at y =
 * 5, a rope 2.4 long and a knot 0.5 above the ball's centre.
 */
#include "platform/physics/Rope.h"

#include <cmath>

#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class RopeTest : public EngineTest {
protected:
    /// A rope hanging from (0, 5, 0) with a heavy ball tied to its end.
    void Hang() {
        Node& root = Scenes::Root().AddChild("Hanging");
        root.SetPosition({0, 5, 0});
        rope = &root.Spawn<Rope>("Rope", Rope::Settings{});
        Node& ball = root.AddChild("Ball");
        body = &ball.Add<Rigidbody>(Shape::Sphere(0.45f), 1.0f);
        body->SetColliderEnabled(false);
        // Keeps the ball in the plane of x and y and lets it turn about z alone, so sideways drift
        // cannot blur the measured swing.
        body->SetConstraints({.position = {false, false, true}, .rotation = {true, true, false}});
        // At rest the centre is therefore at 5 - 2.4 - 0.5 = 2.1.
        rope->Tie(*body, {0, 0.5f, 0});
    }

    float TopToEnd() const { return glm::length(rope->EndPoint() - Vec3(0, 5, 0)); }
    Vec3 Ball() const { return body->GetNode().Position(); }

    Rope* rope = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RopeTest, AHeavyBodyHangsStillAtTheRopesLength) {
    Hang();
    StepSeconds(3);
    EXPECT_NEAR(TopToEnd(), 2.4f, 0.1f);
    EXPECT_NEAR(Ball().x, 0, 0.01f);
    EXPECT_NEAR(Ball().y, 5 - 2.4f - 0.5f, 0.1f);
}

TEST_F(RopeTest, APushSwingsItBackAndForthOnTheRopeUntilItSettles) {
    Hang();
    StepSeconds(0.5f);
    body->AddForce({3, 2, 0}, ForceMode::Impulse);
    float left = 0, right = 0, longest = 0;
    // Samples four seconds of swinging in steps of 0.02, as the extremes fall between the ends.
    for (int i = 0; i < 200; ++i) {
        StepSeconds(0.02f);
        left = std::min(left, Ball().x);
        right = std::max(right, Ball().x);
        longest = std::max(longest, TopToEnd());
    }
    EXPECT_GT(right, 0.6f);
    EXPECT_LT(left, -0.3f);
    // The rope may stretch by 8 percent, to about 2.59, under the swinging ball.
    EXPECT_LT(longest, 2.4f * 1.08f);
    StepSeconds(40);
    EXPECT_NEAR(Ball().x, 0, 0.05f);
}

TEST_F(RopeTest, MovingTheRopesNodeCarriesTheWholeRope) {
    Hang();
    StepSeconds(1);
    rope->GetNode().Parent()->SetPosition({1, 4, 0});
    // A tenth of a second is too short to swing into place, so the ball has to be carried along
    // with the node.
    StepSeconds(0.1f);
    EXPECT_NEAR(Ball().x, 1, 0.05f);
    EXPECT_NEAR(Ball().y, 4 - 2.9f, 0.12f);
}

TEST_F(RopeTest, ABodyOutOfTheSolverLetsGoOfItsJointsAndTakesHoldAgain) {
    Hang();
    StepSeconds(1);
    rope->SetSimulated(false);
    StepSeconds(0.5f);
    // Well below the 2.1 at which it hangs.
    EXPECT_LT(Ball().y, 1.5f);  // fell free
    EXPECT_FALSE(body->GetNode().Find<Joint>()->IsHolding());
    rope->SetSimulated(true);
    // Brings the rope back into shape after the pause, before the joint is expected to hold the
    // ball at its old height.
    rope->ResetToRestShape();
    StepSeconds(2);
    EXPECT_TRUE(body->GetNode().Find<Joint>()->IsHolding());
    EXPECT_NEAR(Ball().y, 5 - 2.9f, 0.12f);
}

TEST_F(RopeTest, DestroyingATiedBodyLeavesTheRopeHanging) {
    Hang();
    StepSeconds(0.5f);
    body->GetNode().Destroy();
    StepSeconds(1);
    EXPECT_NEAR(TopToEnd(), 2.4f, 0.1f);
}

}  // namespace
}  // namespace tandix
