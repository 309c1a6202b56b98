/*
 * Checks the moving obstacles of the kit: saws, shredders, lasers, guns and diamond supports. A
 * test lays out empty nodes as path points, hands their addresses to a controller and steps time;
 * where the controller works out its start or its rails from those fields, InitializeVariables is
 * called after they are set. Hit effects are real particle systems spawned through the pool, so
 * they can be counted both by the obstacle's own tally and by how many are still playing.
 */
#include <gmock/gmock.h>

#include <set>

#include "gameplay/effects/Particles.h"
#include "legacy/collidables/Collidables.h"
#include "legacy/collidables/Guns.h"
#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class CollidablesTest : public EngineTest {
protected:
    Node& Point(const std::string& name, Vec3 at) {
        Node& node = Scenes::Root().AddChild(name);
        node.SetPosition(at);
        return node;
    }

    // A wall half a unit wide whose near face lies 0.25 before its centre. The lasers and shots in
    // these tests stop at bodies on this layer.
    Node& Blocker(Vec3 at) {
        Node& node = Point("Blocker", at);
        node.SetLayer(16);
        node.Add<Body2D>(BodyKind2D::Static).AddShape({.size = {0.5f, 4}});
        return node;
    }

    // An effect template, and how many of its instances are playing.
    static const KitTemplate& Sparks() {
        // The template is static because obstacles and projectiles keep its address. The particle
        // system sits on a child, so a search for it has to go down the tree.
        static const KitTemplate sparks{"TestSparks", [](Node& parent) -> Node& {
                                            Node& node = parent.AddChild("Sparks");
                                            node.AddChild("Burst").Add<ParticleSystem>(Effects::Confetti());
                                            return node;
                                        }};
        return sparks;
    }
    static int SparksPlaying() {
        int playing = 0;
        // Instances are looked for below the pool's node. One that was switched off on its way
        // back, or has run out of particles, does not count as playing.
        for (ParticleSystem* particles : KitPool::Get().GetNode().FindAllInChildren<ParticleSystem>()) {
            if (particles->GetNode().IsActiveInHierarchy() && particles->IsAlive()) ++playing;
        }
        return playing;
    }
};

TEST_F(CollidablesTest, ACircleMoverAQuarterInStartsRightOfTheCentreAndGoesDown) {
    Node& centre = Point("Centre", {1, 1, 0});
    Node& node = Point("Saw", Vec3(0));
    node.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(0.5f)});
    auto& saw = node.Add<SawObstacleController>(true);
    // Starting 1 s into a period of 4 s is a quarter of a turn. From the top of the circle,
    // clockwise, that is the point straight to the right: x = 1 + 2 = 3, y = 1, from where the way
    // leads down.
    saw.circle = {.MoveCenterTransform = &centre, .MoveRadius = 2, .MoveTotalTime = 4, .MoveStartTime = 1};
    saw.InitializeVariables();
    EXPECT_NEAR(node.Position().x, 3, 1e-4f);
    EXPECT_NEAR(node.Position().y, 1, 1e-4f);
    StepFrames(6);
    EXPECT_LT(node.Position().y, 1);
}

TEST_F(CollidablesTest, AStraightMoverStartingAtTheEndHeadsBackAndItsRailFitsTheSegment) {
    const Rail rail = Rail::Between({0, 0}, {0, 4});
    EXPECT_FLOAT_EQ(rail.length, 4);
    EXPECT_FLOAT_EQ(rail.degrees, 90);
    // The triangle wave has a period of 2: up to 1 at the far end, then back. A mover that starts
    // at 1 therefore heads home, and at 1.25 it has come back a quarter of the way.
    EXPECT_FLOAT_EQ(StraightPath::Triangle(1), 1);
    EXPECT_FLOAT_EQ(StraightPath::Triangle(1.25f), 0.75f);
    EXPECT_FLOAT_EQ(StraightPath::Triangle(2), 0);
}

// The main jaw runs on its rail; the mirror jaw on a rail as long beyond the main end, and they meet there.
TEST_F(CollidablesTest, TheShredderDrawsBothRailsAndItsJawsCloseOnTheMainEnd) {
    Node& mainStart = Point("MainStart", {0, 0, 0});
    Node& mainEnd = Point("MainEnd", {2, 0, 0});
    // The mirror points begin at the origin and are placed by InitializeVariables from the main
    // rail, as are the sprites of both rails.
    Node& mirrorStart = Point("MirrorStart", Vec3(0));
    Node& mirrorEnd = Point("MirrorEnd", Vec3(0));
    Node& mirror = Point("Mirror", Vec3(0));
    mirror.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.size = Vec2(0.4f)});
    Node& node = Point("Shredder", Vec3(0));
    node.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.size = Vec2(0.4f)});
    auto& shredder = node.Add<ShredderObstacleStraightMoveController>();
    shredder.ShredderMirrorRigidbody = mirror.Find<Body2D>();
    shredder.MoveStartMainTransform = &mainStart;
    shredder.MoveEndMainTransform = &mainEnd;
    shredder.MoveStartMirrorTransform = &mirrorStart;
    shredder.MoveEndMirrorTransform = &mirrorEnd;
    shredder.MovePathMainSpriteRenderer = &Point("MainRail", Vec3(0)).Add<MeshRenderer>();
    shredder.MovePathMirrorSpriteRenderer = &Point("MirrorRail", Vec3(0)).Add<MeshRenderer>();
    shredder.MoveTensionTime = 1;
    shredder.MoveReleaseTime = 1;
    shredder.InitializeVariables();

    // The main rail runs from 0 to 2 and its mirror image from 2 to 4, so both are 2 long with
    // their middles at 1 and 3.
    for (const auto& [rail, middle] : {std::pair{shredder.MovePathMainSpriteRenderer, 1.0f},
                                       std::pair{shredder.MovePathMirrorSpriteRenderer, 3.0f}}) {
        const Node& sprite = rail->GetNode();
        EXPECT_NEAR(sprite.Position().x, middle, 1e-4f);
        EXPECT_NEAR(sprite.LocalScale().x, 2, 1e-4f);
        EXPECT_NEAR(sprite.LocalScale().y, 0.02f, 1e-6f);
    }
    // The outer ends are drawn in by 0.1 for the jaws, 4 to 3.9 and 0 to 0.1, while the rails keep
    // their full length.
    EXPECT_NEAR(mirrorStart.Position().x, 3.9f, 1e-4f);
    EXPECT_NEAR(mainStart.Position().x, 0.1f, 1e-4f);

    // In tension from the closed position, the jaws part symmetrically about the main end, and close again.
    EXPECT_TRUE(shredder.IsInTension());
    EXPECT_NEAR(node.Position().x, 2, 1e-4f);
    EXPECT_NEAR(mirror.Position().x, 2, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_LT(node.Position().x, 1.6f);
    // Whatever curve the jaws follow, their distances from the meeting point at x = 2 have to be
    // equal at every moment.
    EXPECT_NEAR(mirror.Position().x - 2, 2 - node.Position().x, 1e-3f);
    EXPECT_NEAR(shredder.ShredderMirrorRigidbody->Position().x, mirror.Position().x, 0.05f);
    // Tension and release last 1 s each. The checks fall at 1.5 s, in the middle of the release,
    // and at 2.1 s, just into the next tension, clear of the moments of change.
    StepSeconds(1.0f);
    EXPECT_FALSE(shredder.IsInTension());
    StepSeconds(0.6f);
    EXPECT_TRUE(shredder.IsInTension());
}

TEST_F(CollidablesTest, ALaserStopsAtABlockerAndShowsAnEffectTwiceASecond) {
    Node& start = Point("LaserStart", {0, 0, 0});
    Node& node = Point("Laser", Vec3(0));
    auto& laser = node.Add<LaserObstacleStraightMoveController>();
    laser.LaserStartTransform = &start;
    laser.LaserHitParticle = &Sparks();
    // A total time of zero means that the laser does not travel, so the length of the beam depends
    // on the blocker alone.
    laser.straight.MoveTotalTime = 0;
    StepFrames(2);
    EXPECT_FLOAT_EQ(laser.BeamLength(), laser.LaserMaxDistance);
    EXPECT_EQ(laser.HitEffectsShown(), 0);

    Blocker({4, 0, 0});
    // A little more than a second, so that the effect due at 1 s has surely been shown. The beam
    // ends at the near face of the blocker, 4 - 0.25 = 3.75.
    StepSeconds(1.02f);
    EXPECT_NEAR(laser.BeamLength(), 3.75f, 1e-3f);
    EXPECT_EQ(laser.HitEffectsShown(), 3);  // at 0, 0.5 and 1 s
    EXPECT_EQ(SparksPlaying(), 3);          // each plays for 2 s
}

class GunTest : public CollidablesTest {
protected:
    // Makes a standing gun whose shots fly at 10 units a second. The template is static, since the
    // gun keeps its address; the fields are filled in before InitializeVariables.
    GunObstacleController& Gun(float interval) {
        static const KitTemplate shot{"TestShot", [](Node& parent) -> Node& {
                                          Node& node = parent.AddChild("Shot");
                                          auto& projectile = node.Add<GunProjectileController>();
                                          projectile.MoveSpeed = 10;
                                          projectile.ProjectileHitParticle = &Sparks();
                                          return node;
                                      }};
        auto& gun = Point("Gun", Vec3(0)).Add<GunObstacleController>(false);
        gun.GunProjectilePrefab = &shot;
        gun.GunProjectileFireIntervalTime = interval;
        gun.straight.MoveTotalTime = 0;  // it stands, and still fires
        gun.InitializeVariables();
        return gun;
    }
};

TEST_F(GunTest, AStraightGunLaysItsRailAndAStandingOneHidesIt) {
    Node& start = Point("GunStart", {0, 0, 0});
    Node& end = Point("GunEnd", {0, 4, 0});
    for (const float period : {2.0f, 0.0f}) {
        auto& gun = Point("Gun", Vec3(0)).Add<GunObstacleController>(false);
        gun.straight = {.MoveStartTransform = &start, .MoveEndTransform = &end, .MoveTotalTime = period};
        gun.MovePathSpriteRenderer = &Point("Rail", Vec3(0)).Add<MeshRenderer>();
        gun.InitializeVariables();
        const Node& rail = gun.MovePathSpriteRenderer->GetNode();
        EXPECT_EQ(rail.IsActive(), period > 0) << period;
        // A hidden rail has no geometry to check, so the standing gun is done here.
        if (period == 0) continue;
        EXPECT_NEAR(rail.Position().y, 2, 1e-4f);
        EXPECT_NEAR(rail.LocalScale().x, 4, 1e-4f);
        EXPECT_NEAR(rail.LocalScale().y, 0.03f, 1e-6f);
        // The sprite's length runs along its own x axis. Turned by 90 degrees, that axis points
        // up, so its y part is 1.
        EXPECT_NEAR((rail.LocalRotation() * Vec3(1, 0, 0)).y, 1, 1e-4f) << "turned along the rail";
    }
}

TEST_F(GunTest, AShotThatMeetsNothingFliesFiveSecondsAndGoesBackWithoutAnEffect) {
    // An interval of 10 s keeps a second shot out of the 5.1 s that are watched.
    GunObstacleController& gun = Gun(10);
    StepFrames(1);
    ASSERT_EQ(gun.Projectiles().size(), 1u);
    // The pointer stays good after the flight, because a spent shot goes back to the pool instead
    // of being destroyed.
    GunProjectileController* shot = gun.Projectiles().front().Get();
    StepSeconds(4.9f);
    EXPECT_TRUE(shot->IsFlying());
    StepSeconds(0.2f);
    EXPECT_FALSE(shot->IsFlying());
    EXPECT_EQ(shot->HitEffectsShown(), 0);
}

TEST_F(GunTest, AGunFiresOnItsFirstFrameThenEverySecondAndEachShotStopsAtTheBlocker) {
    Blocker({3, 0, 0});
    GunObstacleController& gun = Gun(1);
    StepFrames(1);
    EXPECT_EQ(gun.Projectiles().size(), 1u);
    StepSeconds(2.5f);
    EXPECT_EQ(gun.Projectiles().size(), 3u);  // the list keeps every shot, also those back in the pool
    // A shot that went back to the pool may be fired again and then stands in the list more than
    // once. The set counts each projectile's tally of effects a single time.
    std::set<GunProjectileController*> shots;
    for (const auto& projectile : gun.Projectiles()) shots.insert(projectile.Get());
    int effects = 0;
    for (GunProjectileController* projectile : shots) {
        EXPECT_FALSE(projectile->IsFlying());
        effects += projectile->HitEffectsShown();
    }
    EXPECT_EQ(effects, 3);
    // A shot needs about 0.28 s to the blocker, so the hits fall near 0.3, 1.3 and 2.3 s. At 2.5 s
    // the first effect is just past its 2 s, the other two are not.
    EXPECT_GE(SparksPlaying(), 2);  // the last two hits are within their 2 s
}

TEST_F(CollidablesTest, OnlyThePlayersTagsTakeADiamondSupport) {
    Node& node = Point("Support", Vec3(0));
    node.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.size = Vec2(1), .isTrigger = true});
    auto& support = node.Add<DiamondSupportController>(DiamondSupportController::Path::Stable);
    support.IsParticleEnabled = true;
    support.ConfettiParticleSpawnerPrefab = &Sparks();
    // The order matters: the vagabond leaves the support in place for the follower, while a
    // follower going first would have switched it off.
    for (const char* tag : {"Vagabond", "Follower"}) {
        Node& walker = Point(tag, {0, 3, 0});
        walker.tag = tag;
        Body2D& body = walker.Add<Body2D>(BodyKind2D::Dynamic);
        body.AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(0.5f)});
        // Without gravity the walker falls evenly from y = 3 at 10 units a second, and in 0.5 s it
        // passes right through the trigger at the origin.
        body.SetGravityScale(0);
        body.SetVelocity({0, -10});
        StepSeconds(0.5f);
        EXPECT_EQ(node.IsActive(), std::string(tag) == "Vagabond") << tag;
        EXPECT_EQ(SparksPlaying(), std::string(tag) == "Vagabond" ? 0 : 1) << tag;  // the confetti of a taken one
        walker.Destroy();
        StepFrames(1);
    }
}

}  // namespace
}  // namespace tandix
