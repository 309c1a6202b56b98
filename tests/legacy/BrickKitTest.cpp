/*
 * Plays the brick kit in a small walled scene and checks what hits, explosions, lasers, locks,
 * colours and the aiming guide leave behind. Bricks, balls and dots come from the shared KitPool,
 * so a test may get back an object that has already lived once. MakeBrick ties each brick's events
 * to the fixture's counters, which therefore sum over all the bricks a test makes. Movement, fades
 * and blasts advance only while a test steps the engine, so most checks follow a step of chosen
 * length.
 */
#include <gmock/gmock.h>

#include "gameplay/effects/GameplayPoolController.h"
#include "legacy/BlockPrefabController.h"
#include "legacy/bricks/BallController.h"
#include "legacy/bricks/BrickController.h"
#include "legacy/bricks/BrickEffects.h"
#include "legacy/bricks/BrickTemplates.h"
#include "legacy/bricks/SpecialBlocks.h"
#include "legacy/bricks/TargetLineDisplayer.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

constexpr float Cell = 0.9f;

// A board 6 units wide: walls at the sides and the top, the bottom edge, and the pools of the level scene.
class BrickKitTest : public EngineTest {
protected:
    // The inner faces of the side walls lie at 3.2 - 0.2 = 3 on either side, the underside of the
    // top wall at 5.2 - 0.2 = 5, and the upper side of the bottom edge at -5 + 0.2 = -4.8.
    // Distances in the tests rest on these.
    BrickKitTest() {
        Scenes::Root().Spawn<GameplayPoolController>("Pools");
        Wall("Left", {-3.2f, 0}, {0.4f, 12});
        Wall("Right", {3.2f, 0}, {0.4f, 12});
        Wall("Top", {0, 5.2f}, {7, 0.4f});
        Wall("Bottom", {0, -5}, {7, 0.4f}).tag = "Bottom";
        StepFrames(1);
    }

    Node& Wall(const std::string& name, Vec2 at, Vec2 size) {
        Node& node = Scenes::Root().AddChild(name);
        node.SetPosition({at, 0});
        // Without friction and with full restitution a wall takes no speed from a ball, neither
        // along the wall nor away from it.
        node.Add<Body2D>(BodyKind2D::Static).AddShape({.size = size, .friction = 0, .restitution = 1});
        return node;
    }

    // Places a brick by grid cell, not by units: column 2, row 4 lies at x = 1.8, y = 3.6. Init
    // comes after the spawn because a brick from the pool may still carry the health of its last
    // life.
    BrickController& MakeBrick(BlockType type, int column, int row, int health = 1) {
        Node& node = KitPool::Get().Spawn(*BrickTemplates::Block(type), {column * Cell, row * Cell, 0});
        auto* brick = node.Find<BrickController>();
        brick->Init(health);
        brick->OnExplode.Add(&owner, [this](BrickController&) { ++explosions; });
        brick->OnHit.Add(&owner, [this](int damage) { damageDealt += damage; });
        return *brick;
    }

    BallController& Ball(Vec2 at) {
        return *KitPool::Get().Spawn(BrickTemplates::Ball(), {at, 0}).Find<BallController>();
    }

    // Gives a reference, so a test can also plant a count. The count is shared by all lasers and
    // not held by the fixture.
    static int& Lasers() { return GameplayPoolController::ActiveLaserCount(); }

    Object owner;
    int explosions = 0;
    int damageDealt = 0;
};

TEST_F(BrickKitTest, TheBallTakesAPointAPassAndTheBrickExplodesOnceAtZero) {
    BrickController& brick = MakeBrick(BlockType::Brick, 0, 3, 3);
    BallController& ball = Ball({0.05f, -4.4f});
    int returns = 0;
    ball.OnBallReturned.Add(&owner, [&](BallController&) { ++returns; });
    // Three points of health take three passes at one point each. A fourth is allowed, and the
    // loop ends as soon as the brick has exploded.
    for (int launch = 1; launch <= 4 && explosions == 0; ++launch) {
        ball.GetNode().Find<Body2D>()->SetPosition({0.05f, -4.4f});
        ball.StartMovement({0.02f, 1});
        // The frame limit keeps a ball that never comes back from hanging the test; the count of
        // returns then falls behind the launch and fails.
        for (int frame = 0; frame < 600 && ball.IsMoving; ++frame) StepFrames(1);
        EXPECT_EQ(returns, launch);
    }
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(damageDealt, 3);
    EXPECT_TRUE(brick.IsDestroyed);
    EXPECT_EQ(brick.Health, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(brick.GetNode().IsActive());  // gone after its fade
}

TEST_F(BrickKitTest, AnExplodedBrickGoesBackToThePoolAndTakesHitsInItsNextLife) {
    const KitTemplate& kind = *BrickTemplates::Block(BlockType::Brick);
    BrickController& brick = MakeBrick(BlockType::Brick, 0, 3, 1);
    brick.Collided(1);
    StepSeconds(0.2f);  // the fade ends and the brick switches itself off
    KitPool::Get().Despawn(brick.GetNode());
    KitPool::Get().Despawn(brick.GetNode());  // twice is harmless
    // A second entry for the same node would let the pool hand one brick to two owners, so the
    // repeated despawn must leave the count at 1.
    EXPECT_EQ(KitPool::Get().IdleCount(kind.name), 1);

    BrickController& again = MakeBrick(BlockType::Brick, 0, 2, 3);
    // The same address proves that the pool reused the brick. What follows is then a real check
    // that the destroyed flag, the switched-off collider and the faded tint of its first life are
    // undone.
    EXPECT_EQ(&again, &brick);
    EXPECT_FALSE(again.IsDestroyed);
    EXPECT_TRUE(again.IsColliderEnabled());
    EXPECT_EQ(again.SpriteRenderer->material.tint.a, 1);
    again.Collided(1);
    EXPECT_EQ(again.Health, 2);
    again.Collided(2);
    EXPECT_TRUE(again.IsDestroyed);
    EXPECT_EQ(again.Health, 0);
}

// Health 9 on the neighbours tells clearing from damage: a blast that took only a point or two
// would leave them standing. The 3 by 3 box without its centre gives 8 bricks, and the bomb itself
// makes 9 explosions.
TEST_F(BrickKitTest, ABombClearsTheBoxAroundItAndALineDestroyerItsRowLocksOrNot) {
    BrickController& bomb = MakeBrick(BlockType::Bomb, 0, 0, 5);
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            if (x || y) MakeBrick(BlockType::Brick, x, y, 9);
    BrickController& far = MakeBrick(BlockType::Brick, 2, 2, 9);
    StepFrames(2);
    bomb.ExplodeImmediately();
    StepSeconds(0.3f);
    EXPECT_EQ(explosions, 9);
    EXPECT_FALSE(far.IsDestroyed);

    // The counter still holds the bomb's nine. From here on three are due: the line destroyer, the
    // locked brick and the plain one, all in row 4.
    explosions = 0;
    BrickController& line = MakeBrick(BlockType::HorizontalLineDestroyer, -2, 4, 2);
    BrickController& locked = MakeBrick(BlockType::LockableOpen, 1, 4, 4);
    MakeBrick(BlockType::Brick, 3, 4, 4);
    // One row up, at y = 4.5 against 3.6, to show that the blast keeps to its own row.
    BrickController& above = MakeBrick(BlockType::Brick, 1, 5, 4);
    EXPECT_TRUE(locked.IsLocked());
    StepFrames(2);
    line.ExplodeImmediately();
    StepSeconds(0.3f);
    EXPECT_EQ(explosions, 3);
    EXPECT_TRUE(locked.IsDestroyed);
    EXPECT_FALSE(above.IsDestroyed);
}

// One laser runs along the row and one along the column, which is why a single pass counts two.
// Each takes one point from a brick in its way, 3 to 2, while the locked brick keeps its 3.
TEST_F(BrickKitTest, ABallThroughAFullLaserCountsTwoLasersThatDamageUnlockedBricksOnly) {
    KitPool::Get().Spawn(*BrickTemplates::Block(BlockType::FullLaser), {0, 0, 0});
    BrickController& right = MakeBrick(BlockType::Brick, 2, 0, 3);
    BrickController& up = MakeBrick(BlockType::Brick, 0, 4, 3);
    BrickController& locked = MakeBrick(BlockType::LockableOpen, -2, 0, 3);
    BallController& ball = Ball({0.0f, -3});
    ball.StartMovement({0, 1});
    for (int frame = 0; frame < 60 && Lasers() == 0; ++frame) StepFrames(1);
    EXPECT_EQ(Lasers(), 2);
    // Left alone, the ball would fly on into the brick at y = 3.6 and come back through the laser,
    // and both would cost further points.
    KitPool::Get().Despawn(ball.GetNode());  // one pass only
    StepSeconds(0.3f);
    EXPECT_EQ(Lasers(), 0);
    EXPECT_EQ(right.Health, 2);
    EXPECT_EQ(up.Health, 2);
    EXPECT_EQ(locked.Health, 3);
}

// The limit is compared once, before both lasers of a pass are counted: at 99 the pass is let
// through and the count goes to 101, at 100 it is refused and stays. When the lasers end, only
// what was added is taken off again, so both cases return to where they began.
TEST_F(BrickKitTest, TheLaserLimitIsAskedOncePerPass) {
    struct Case {
        int before, after;
    };
    for (const Case& c : {Case{99, 101}, Case{100, 100}}) {
        Node& block = KitPool::Get().Spawn(*BrickTemplates::Block(BlockType::FullLaser), {0, 0, 0});
        StepFrames(1);
        Lasers() = c.before;
        BallController& ball = Ball({0, -1.5f});
        ball.StartMovement({0, 1});
        // At 13 units a second the ball covers 1.95 units in 0.15 s, from y = -1.5 past the block
        // at 0. In the 0.4 s after that it only gets up to the top wall and part of the way back,
        // so it does not pass a second time.
        StepSeconds(0.15f);
        EXPECT_EQ(Lasers(), c.after) << c.before;
        StepSeconds(0.4f);
        EXPECT_EQ(Lasers(), c.before) << c.before;
        KitPool::Get().Despawn(ball.GetNode());
        KitPool::Get().Despawn(block);
        // The count outlives the block and the ball, so it is cleared by hand before the next
        // case.
        Lasers() = 0;
        StepFrames(1);
    }
}

TEST_F(BrickKitTest, ABrickFoundThroughTwoCollidersExplodesOnce) {
    BrickController& bomb = MakeBrick(BlockType::Bomb, 0, 0, 2);
    // The child has a body and a wrapper of its own, so a blast over the cell finds the same brick
    // by two routes. Explosions and effects are counted apart, as either could be doubled without
    // the other.
    Node& second = bomb.GetNode().AddChild("SecondCollider");
    second.SetLayer(BrickLayer);
    second.SetLocalPosition({0.2f, 0, 0});
    second.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.size = Vec2(0.4f)});
    second.Add<BrickCollisionWrapper>();
    int effects = 0;
    bomb.OnEffectSpawn.Add(&owner, [&](float) { ++effects; });
    StepFrames(2);
    KitPool::Get().Spawn(BrickTemplates::LineDestroyer(), {0, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(effects, 1);
}

// The bricks' centres lie 0.9, 1.8 and 4.5 units from the bomb. The first is gone within 0.15 s,
// the second only at a later check, and the third is still there after 0.75 s, so the wave both
// takes time and has an end.
TEST_F(BrickKitTest, TheUltimateBombsWaveReachesFartherAsItGrows) {
    BrickController& bomb = MakeBrick(BlockType::UltimateBomb2By2, 0, 0, 1);
    BrickController& near = MakeBrick(BlockType::Brick, 1, 0, 5);
    BrickController& outer = MakeBrick(BlockType::Brick, 2, 0, 5);
    BrickController& beyond = MakeBrick(BlockType::Brick, 0, 5, 5);
    StepFrames(2);
    bomb.ExplodeImmediately();
    StepSeconds(0.15f);
    EXPECT_TRUE(near.IsDestroyed);
    EXPECT_FALSE(outer.IsDestroyed);
    StepSeconds(0.6f);
    EXPECT_TRUE(outer.IsDestroyed);
    EXPECT_FALSE(beyond.IsDestroyed);
}

TEST_F(BrickKitTest, HealthColoursAndHalvingFollowTheLimits) {
    BrickController& brick = MakeBrick(BlockType::Brick, 0, 0, 9);
    brick.SetColorLimits(4);
    EXPECT_EQ(brick.ActiveColor(), BrickController::RedColor);
    brick.Init(8);
    // After Init the colour is brought up to date by this call, while HalveHealth further down
    // does it by itself.
    brick.UpdateColor(false);
    EXPECT_EQ(brick.ActiveColor(), BrickController::PurpleColor);
    brick.Init(5);
    // Halving rounds down: 5 becomes 2, and 1 becomes 0, which makes the brick explode.
    brick.HalveHealth();
    EXPECT_EQ(brick.Health, 2);
    EXPECT_EQ(brick.ActiveColor(), BrickController::GreenColor);
    brick.Init(1);
    brick.HalveHealth();
    EXPECT_TRUE(brick.IsDestroyed);

    // The last point taken off a red brick turns it green as it explodes: the new colour must not stop its fade.
    BrickController& red = MakeBrick(BlockType::Brick, 2, 0, 1);
    // With the limit at 0 even a brick of one point counts as red, which sets up the change of
    // colour at the moment of the explosion.
    red.SetColorLimits(0);
    ASSERT_EQ(red.ActiveColor(), BrickController::RedColor);
    red.HalveHealth();
    EXPECT_EQ(red.ActiveColor(), BrickController::GreenColor);
    StepSeconds(0.2f);
    EXPECT_FALSE(red.GetNode().IsActive());
}

TEST_F(BrickKitTest, AFlatBounceIsSteepenedToTheFullSpeed) {
    BallController& ball = Ball({0, 0});
    ball.StartMovement({1, 0.04f});
    // At 13 units a second the ball travels about 7.8 units: enough to reach the wall 3 units
    // away, too little to cross the board to the other one, so exactly one bounce is measured.
    StepSeconds(0.6f);  // into the right wall
    const Vec2 v = ball.Velocity();
    EXPECT_NEAR(glm::length(v), 13, 0.01f);
    // Unsteepened, the ball would keep a vertical speed of about 13 * 0.04 = 0.52. Raising it to
    // 1.4 must leave the length at 13, so the sideways part drops to about 12.92.
    EXPECT_NEAR(std::abs(v.y), 1.4f, 0.01f);
}

TEST_F(BrickKitTest, TheCatalogueDrawsOnlyItsKinds) {
    auto& catalogue = Scenes::Root().Spawn<BlockPrefabController>("Catalogue");
    StepFrames(1);
    // The draws are random, so they are repeated often enough for a kind that should not be there
    // to have a good chance of turning up.
    for (int i = 0; i < 200; ++i) {
        const BlockType brick = BlockPrefabController::DrawBrick();
        EXPECT_NE(brick, BlockType::Randomizer);
        EXPECT_NE(brick, BlockType::HorizontalLaser);
        EXPECT_NE(catalogue.GetRandomLaser(), nullptr);
        const BlockType booster = BlockPrefabController::DrawBooster();
        // The comparison relies on the order of the enum: a booster is either the randomizer or
        // one of the kinds up to and including FullLaser.
        EXPECT_TRUE(booster == BlockType::Randomizer || booster <= BlockType::FullLaser);
    }
    EXPECT_EQ(catalogue.GetBlockPrefab(BlockType::Empty), nullptr);

    // A catalogue given only some kinds answers for those alone.
    auto& bricksOnly = Scenes::Root().Spawn<BlockPrefabController>("BricksOnly");
    // The list is set after the spawn but before the first step, and the catalogue answers by it
    // from then on.
    bricksOnly.BlockPrefabs = {BlockType::Brick, BlockType::Bomb};
    StepFrames(1);
    EXPECT_EQ(bricksOnly.GetBlockPrefab(BlockType::Bomb), catalogue.GetBlockPrefab(BlockType::Bomb));
    EXPECT_NE(bricksOnly.GetBlockPrefab(BlockType::Brick), nullptr);
    EXPECT_EQ(bricksOnly.GetBlockPrefab(BlockType::FullLaser), nullptr);
    EXPECT_EQ(bricksOnly.GetRandomLaser(), nullptr);
}

TEST_F(BrickKitTest, TheAimingGuideDotsTheLineAndTheBounce) {
    static const KitTemplate dot{"Dot", [](Node& parent) -> Node& { return parent.AddChild("Dot"); }};
    auto& guide = Scenes::Root().Spawn<TargetLineDisplayer>("Guide");
    guide.MiniTargetBallPrefab = &dot;
    guide.ShowTarget({0, -4, 0}, {0, -1, 0});  // 3 units up, below the top wall
    // Dots stand half a unit apart, the first one half a unit from the start: 3 / 0.5 = 6 up to
    // the target and 5 more after the bounce make 11.
    ASSERT_EQ(guide.Dots().size(), 11u);
    EXPECT_EQ(guide.Dots()[0]->Position(), Vec3(0, -3.5f, 0));
    EXPECT_EQ(guide.Dots()[5]->Position(), Vec3(0, -1, 0));
    EXPECT_EQ(guide.Dots()[6]->Position(), Vec3(0, -0.5f, 0));  // off a side wall: across, still upwards
    guide.ShowTarget({0, 0, 0}, {0, 5, 0});
    EXPECT_EQ(guide.Dots()[10]->Position().y, 5 - 0.5f);  // off the top wall: back down
    guide.HideTarget();
    EXPECT_TRUE(guide.Dots().empty());
    // The second line was 5 units long and needed 10 + 5 = 15 dots. It took up the 11 of the first
    // line again and added 4, so hiding it leaves 15 in the pool and not 26.
    EXPECT_EQ(KitPool::Get().IdleCount("Dot"), 15);
    // Start and target are the same point, which gives no direction to draw along, so the guide
    // stays hidden.
    guide.ShowTarget({0, 0, 0}, Vec3(0));
    EXPECT_FALSE(guide.IsShowing);

    auto& bare = Scenes::Root().Spawn<TargetLineDisplayer>("BareGuide");  // no dot template
    bare.ShowTarget({0, -4, 0}, {0, -1, 0});
    EXPECT_TRUE(bare.IsShowing);
    EXPECT_TRUE(bare.Dots().empty());
}

TEST_F(BrickKitTest, TheLockDoorsSlideOverTheBrickAndItsNumberStaysUprightUntilItExplodes) {
    BrickController& brick = MakeBrick(BlockType::LockableClose, 0, 0, 12);  // opened at once
    Node& left = brick.LeftLockSprite->GetNode();
    Node& right = brick.RightLockSprite->GetNode();
    // An open door is 0.17 wide, and its centre sits half of that, 0.085, inside the brick's edge
    // at 0.85. Closing widens it to 0.85 with its centre at 0.425: the outer edge stays put while
    // the inner one reaches the middle.
    EXPECT_FLOAT_EQ(left.LocalScale().x, 0.17f);
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -(0.85f - 0.085f));  // a strip at each edge
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 0.85f - 0.085f);

    brick.StartStep();
    Time::SetScale(0);  // the doors run on while the game is paused
    StepSeconds(0.1f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way, so the width is near 0.17 +
    // 0.75 * 0.68 = 0.68. A linear run would stand at 0.51, also inside these bounds.
    EXPECT_GT(left.LocalScale().x, 0.5f);  // out-quad: most of the way at half time
    EXPECT_LT(left.LocalScale().x, 0.85f);
    StepSeconds(0.15f);
    Time::SetScale(1);
    EXPECT_TRUE(brick.IsLocked());
    EXPECT_FLOAT_EQ(left.LocalScale().x, 0.85f);
    EXPECT_FLOAT_EQ(left.LocalScale().y, 1.51f);
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -0.425f);  // closed doors meet in the middle
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 0.425f);

    ASSERT_NE(brick.HeathText, nullptr);
    EXPECT_TRUE(brick.HeathText->IsShown());
    EXPECT_EQ(brick.HeathText->Text(), "12");
    const Vec3 letters = brick.HeathText->Renderer().GetNode().LocalScale();
    EXPECT_GT(letters.x, letters.y);  // two digits are wider than tall
    brick.ExplodeImmediately();
    EXPECT_FALSE(brick.HeathText->IsShown());

    BrickController& turning = MakeBrick(BlockType::HexagonRightRotate, 2, 0, 3);
    StepSeconds(1);
    EXPECT_LT(turning.GetNode().Rotation().w, 0.99f);
    const Quat upright = turning.HeathText->GetNode().Rotation();
    // A rotation and its negated quaternion are the same turn, hence the absolute value. The
    // number's world rotation is checked, as it has to cancel the turn of the brick it hangs on.
    EXPECT_NEAR(std::abs(upright.w), 1, 1e-4f);
}

TEST_F(BrickKitTest, ASlidingBrickRunsAlongItsTrackAndTheTrackFadesWithIt) {
    BrickController& brick = MakeBrick(BlockType::SquareBrickHorizontalMove, 0, 2, 2);
    // The moving part is a node of its own below the brick. The brick's node stays in its cell,
    // which lets the track and the block be told apart.
    Node& block = *brick.BlockTransform;
    ASSERT_NE(&block, &brick.GetNode());
    ASSERT_EQ(brick.MoveLineSprites.size(), 1u);
    Node& track = brick.MoveLineSprites[0]->GetNode();
    // The extremes are gathered over the whole run, since no single sample is sure to fall on a
    // turning point. One cell to each side of column 0 gives -0.9 and 0.9.
    float least = 1e9f, most = -1e9f;
    for (int step = 0; step < 200; ++step) {  // 4 s: one run there and back
        StepSeconds(0.02f);
        least = std::min(least, block.Position().x);
        most = std::max(most, block.Position().x);
    }
    EXPECT_NEAR(least, -Cell, 0.05f);
    EXPECT_NEAR(most, Cell, 0.05f);
    EXPECT_FLOAT_EQ(track.Position().x, 0);                  // the track stays in the brick's cell
    EXPECT_EQ(brick.HeathText->GetNode().Parent(), &block);  // the number rides with the block

    brick.ExplodeImmediately();
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(brick.MoveLineSprites[0]->material.tint.a, 0);
}

}  // namespace
}  // namespace tandix
