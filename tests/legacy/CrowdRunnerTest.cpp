/*
 * Runs crowds down a small course and checks who joins, dies, leads and finishes, together with
 * the traffic, pickups, finish line and aiming aid around them. The fixture lays the checkpoints
 * and counts the crowd's events; InitializeCrowd builds the members and ReleaseCrowd sets them
 * running. ExpectConsistent compares those counts with the crowd's lists of living and dead
 * members, so a join or death that was reported twice or not at all shows up. Pieces of the level
 * come from the shared KitPool, and several tests use one twice to see that its second life starts
 * fresh.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "legacy/collidables/Guns.h"
#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "legacy/crowd/CrowdAIController.h"
#include "legacy/crowd/CrowdController.h"
#include "legacy/crowd/CrowdTemplates.h"
#include "legacy/crowd/VagabondGroup.h"
#include "legacy/pieces/RunnerPieces.h"
#include "legacy/runner/Pickups.h"
#include "legacy/runner/TrafficController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

// A runner level piece: checkpoints every 20 units along z, a group of vagabonds, a diamond and a bonus on the
// way, a lane of traffic across it and the finish line at the end.
class CrowdRunnerTest : public EngineTest {
protected:
    // The checkpoints lie at z = 0, 20, 40 and 60. The listeners are added before any crowd
    // exists, so the joins of the first members are counted as well.
    CrowdRunnerTest() {
        for (int i = 0; i < 4; ++i) {
            Node& checkpoint = Scenes::Root().AddChild("Checkpoint" + std::to_string(i));
            checkpoint.SetPosition({0, 0, 20.0f * i});
            checkpoints.push_back(&checkpoint);
        }
        crowd = &Scenes::Root().Spawn<CrowdController>("Crowd");
        crowd->CrowdAIPrefab = &CrowdTemplates::Member();
        crowd->OnCrowdJoin.Add(&owner, [this] { ++joins; });
        crowd->OnCrowdDie.Add(&owner, [this] { ++deaths; });
        crowd->OnAllCrowdDie.Add(&owner, [this] { ++allDead; });
        crowd->OnCrowdLeaderChange.Add(&owner, [this] { ++leaderChanges; });
        crowd->OnCrowdFinishLevel.Add(&owner, [this] { ++finishes; });
        crowd->OnCrowdHitSupport.Add(&owner, [this](SupportTypes type, Node&) { ++supports[type]; });
    }

    // The group is taken from the pool first and given its place and size afterwards, so the same
    // template serves groups of any count.
    VagabondGroup& Group(Vec3 at, int count) {
        Node& node = KitPool::Get().Spawn(CrowdTemplates::VagabondGroup(), at);
        auto& group = *node.Find<VagabondGroup>();
        group.InitializeVagabondGroup(at, count);
        return group;
    }

    Node& Place(const KitTemplate& what, Vec3 at) { return KitPool::Get().Spawn(what, at); }

    /// Every member the crowd lists, alive or dead, must agree with the counts.
    void ExpectConsistent() {
        EXPECT_EQ(crowd->CurrentCrowdAmount, static_cast<int>(crowd->Members().size()));
        for (CrowdAIController* member : crowd->Members()) {
            EXPECT_FALSE(member->IsDead());
            EXPECT_NE(member->Role(), CrowdTypes::Vagabond);
        }
        for (CrowdAIController* dead : crowd->DeadMembers()) {
            EXPECT_TRUE(dead->IsDead());
            EXPECT_EQ(dead->GetNode().Layer(), CrowdAIController::DieLayer);
        }
        // Everyone who joined is either alive or dead. The joins are summed since the fixture was
        // built, so the sum fits only tests that initialise a single crowd.
        EXPECT_EQ(joins - static_cast<int>(crowd->DeadMembers().size()), crowd->CurrentCrowdAmount);
        // The last death is reported as the end of the whole crowd instead of as an ordinary
        // death, so the two counts together make up the dead.
        EXPECT_EQ(deaths + allDead, static_cast<int>(crowd->DeadMembers().size()));
    }

    Object owner;
    std::vector<Node*> checkpoints;
    CrowdController* crowd = nullptr;
    int joins = 0, deaths = 0, allDead = 0, leaderChanges = 0, finishes = 0;
    std::map<SupportTypes, int> supports;
};

TEST_F(CrowdRunnerTest, TheFormationPutsTheLeaderInTheMiddleOfTheFirstRow) {
    crowd->InitializeCrowd(10, nullptr, checkpoints);
    EXPECT_EQ(crowd->CurrentCrowdAmount, 10);
    EXPECT_EQ(joins, 10);
    EXPECT_EQ(crowd->CrowdLeader->Role(), CrowdTypes::Leader);
    std::vector<float> firstRow, secondRow;
    for (CrowdAIController* member : crowd->Members()) {
        // The leader stands at x = 0 in the first row and is left out, which explains the gap
        // between -2 and 2 below. With it the row holds 7, and the other 3 of the 10 go into the
        // second row, centred behind it.
        if (member == crowd->CrowdLeader) continue;
        const Vec3 at = member->GetNode().Position();
        (at.z > -2 ? firstRow : secondRow).push_back(at.x);
    }
    // The lists follow the order of the members, which need not run from left to right.
    std::ranges::sort(firstRow);
    std::ranges::sort(secondRow);
    EXPECT_THAT(firstRow, testing::ElementsAre(-6, -4, -2, 2, 4, 6));
    EXPECT_THAT(secondRow, testing::ElementsAre(-2, 0, 2));

    // A second call replaces the crowd instead of adding to it: the count is 1, not 11.
    crowd->InitializeCrowd(0, nullptr, checkpoints);
    EXPECT_EQ(crowd->CurrentCrowdAmount, 1);  // the leader is made whatever the amount
}

TEST_F(CrowdRunnerTest, ACrowdRunsThePieceToItsEndPickingUpVagabondsAndSupportsAndLosingMembersToCars) {
    // The pieces lie in the order the crowd meets them: vagabonds at z = 10, the diamond at 26,
    // the bonus at 31, traffic at 45 and the finish at 61, just past the last checkpoint at 60.
    Group({0, 0, 10}, 3);
    Node& diamond = Place(CrowdTemplates::Diamond(), {0, 0, 26});
    Place(CrowdTemplates::Bonus(), {0, 0, 31});
    Place(CrowdTemplates::FinishLine(), {0, 0, 61});

    Node& from = Scenes::Root().AddChild("LaneFrom");
    from.SetPosition({-30, 0, 45});
    Node& to = Scenes::Root().AddChild("LaneTo");
    to.SetPosition({30, 0, 45});
    auto& traffic = Scenes::Root().Spawn<TrafficController>("Traffic");
    traffic.CarPrefabs = {&CrowdTemplates::Car()};
    traffic.TrafficLineConfigs = {{.LineFrom = &from,
                                   .LineTo = &to,
                                   .LineMinSpeed = 12,
                                   .LineMaxSpeed = 14,
                                   .LineMinSpawnOffset = 1.2f,
                                   .LineMaxSpawnOffset = 2}};

    // Guns and saws run beside the course; they fire at a wall of blockers.
    Node& blocker = Scenes::Root().AddChild("Blocker");
    blocker.SetLayer(16);
    blocker.SetPosition({12, 3, 0});
    blocker.Add<Body2D>(BodyKind2D::Static).AddShape({.size = {1, 10}});
    // The template is static because the gun keeps its address for as long as it fires.
    static const KitTemplate shot{
        "Shot", [](Node& parent) -> Node& {
            Node& node = parent.AddChild("Shot");
            node.Add<Body2D>(BodyKind2D::Kinematic).AddShape({.size = {0.4f, 0.1f}, .isTrigger = true});
            KitLooks::Block(node, {0.4f, 0.1f, 0.1f}, Color::Hex(0xFF4040));
            node.Add<GunProjectileController>().MoveSpeed = 12;
            return node;
        }};
    Node& gunNode = Scenes::Root().AddChild("Gun");
    gunNode.SetPosition({6, 3, 0});
    auto& gun = gunNode.Add<GunObstacleController>(false);
    gun.GunProjectilePrefab = &shot;
    gun.straight.MoveTotalTime = 0;

    crowd->InitializeCrowd(5, nullptr, checkpoints);
    crowd->ReleaseCrowd();
    ExpectConsistent();
    // The run ends with the first member to finish. The limit of 2400 frames turns a crowd that
    // got stuck into a failure with a report instead of an endless loop.
    for (int frame = 0; frame < 60 * 40 && finishes == 0; ++frame) StepFrames(1);

    EXPECT_GE(finishes, 1) << "the crowd never reached the end: " << crowd->Members().size() << " alive, "
                           << crowd->DeadMembers().size() << " dead, leader at "
                           << (crowd->CrowdLeader ? crowd->CrowdLeader->GetNode().Position().z : -1);
    EXPECT_EQ(joins, 5 + 3);
    // The supports count once for the whole crowd, although several members run through the place
    // where each one lies.
    EXPECT_EQ(supports[SupportTypes::Diamond], 1);
    EXPECT_EQ(supports[SupportTypes::Bonus], 1);
    EXPECT_GT(static_cast<int>(crowd->DeadMembers().size()), 0) << "no car ever hit anybody";
    EXPECT_GE(static_cast<int>(traffic.Cars().size()), 2);
    ExpectConsistent();
    // One member over the line is enough to finish the level for all who are still alive.
    for (CrowdAIController* member : crowd->Members()) EXPECT_TRUE(member->IsFinishedLevel());
    // The index counts the checkpoints passed. With four of them, 4 is one beyond the last valid
    // index, so it must not be used to look one up.
    EXPECT_EQ(crowd->CurrentCheckpointIndex(), 4);
    EXPECT_GE(gun.Projectiles().size(), 2u);
    (void)diamond;
}

// Followers are frozen in place for the physics: only their agent moves them, so nothing that runs into them shoves
// them out of the formation. The leader is not.
TEST_F(CrowdRunnerTest, ABodyRunningIntoAFollowerDoesNotShoveIt) {
    // The crowd is not released, so a member that moves has been moved by the ball.
    crowd->InitializeCrowd(3, nullptr, checkpoints);
    StepFrames(2);
    for (CrowdAIController* member : crowd->Members()) {
        const Vec3 before = member->GetNode().Position();
        Node& ball = Scenes::Root().AddChild("Ball");
        ball.SetPosition(before + Vec3(-3, 0, 0));
        // On the ground plane the body's second axis is the course's z, so a velocity of {20, 0}
        // goes sideways into the member. Its mass of 50 makes sure that a body free to move would
        // be pushed.
        Body2D& body = ball.Add<Body2D>(BodyKind2D::Dynamic, Plane2D::Ground);
        body.AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(1), .friction = 0});
        body.SetMass(50);
        body.SetVelocity({20, 0});
        StepSeconds(0.5f);
        const float moved = glm::length(member->GetNode().Position() - before);
        if (member == crowd->CrowdLeader) {
            EXPECT_GT(moved, 0.1f);
        } else {
            EXPECT_LT(moved, 1e-3f);
        }
        // A ball left rolling could run into the next member and spoil its measurement.
        ball.Destroy();
        StepFrames(1);
    }
}

// Traffic is on from creation, so a stop before the first frame holds; the first cars stand 10 to 39 units onto the
// road.
TEST_F(CrowdRunnerTest, TrafficStoppedBeforeItsFirstFrameSendsNoCarAndItsFirstCarsStandOnTheRoad) {
    Node& from = Scenes::Root().AddChild("LaneFrom");
    from.SetPosition({-5, 0, 45});
    Node& to = Scenes::Root().AddChild("LaneTo");
    to.SetPosition({30, 0, 45});
    auto& stopped = Scenes::Root().Spawn<TrafficController>("Stopped");
    stopped.CarPrefabs = {&CrowdTemplates::Car()};
    stopped.TrafficLineConfigs = {{.LineFrom = &from, .LineTo = &to, .LineMinSpeed = 1, .LineMaxSpeed = 1}};
    // The stop comes before the first step, when the controller has not yet had a frame in which
    // to send its first cars.
    stopped.StopCarSpawn();
    StepFrames(3);
    EXPECT_EQ(KitPool::Get().SpawnCount(CrowdTemplates::Car().name), 0);

    std::set<int> inwards;
    // Where the first car stands is drawn at random. Over 300 draws both ends of the range are
    // very likely to occur, so the smallest and largest values can be checked exactly.
    for (int i = 0; i < 300; ++i) {
        auto& traffic = Scenes::Root().Spawn<TrafficController>("Traffic");
        traffic.CarPrefabs = {&CrowdTemplates::Car()};
        traffic.TrafficLineConfigs = {{.LineFrom = &from, .LineTo = &to, .LineMinSpeed = 1, .LineMaxSpeed = 1}};
        StepFrames(1);
        traffic.StopCarSpawn();
        for (CarController* car : KitPool::Get().GetNode().FindAllInChildren<CarController>()) {
            // Cars lie below the pool's node even when idle, so the inactive ones are passed over.
            // Adding 5 measures from the start of the lane at x = -5, and rounding takes out the
            // little a car has moved at speed 1.
            if (car->GetNode().IsActive())
                inwards.insert(static_cast<int>(std::lround(car->GetNode().Position().x + 5)));
        }
        // The pool is shared by all the rounds: a car left on the road would be counted again in
        // the next one.
        traffic.DestroyCars();
        traffic.GetNode().Destroy();
        StepFrames(1);
    }
    ASSERT_FALSE(inwards.empty());
    EXPECT_EQ(*inwards.begin(), 10);
    EXPECT_EQ(*inwards.rbegin(), 39);
}

TEST_F(CrowdRunnerTest, ALeaderHitByACarHandsTheLeadToTheFrontMostMember) {
    crowd->InitializeCrowd(4, nullptr, checkpoints);
    crowd->ReleaseCrowd();
    StepSeconds(0.5f);
    CrowdAIController* old = crowd->CrowdLeader;
    // The car starts 4 units to the side and 1 unit ahead, since the leader runs on while the car,
    // at 20 units a second, needs about 0.2 s to reach its path.
    Node& car = KitPool::Get().Spawn(CrowdTemplates::Car(), old->GetNode().Position() + Vec3(-4, 0, 1));
    car.Find<CarController>()->InitializeCar(car.Position(), car.Position() + Vec3(40, 0, 0), 20);
    for (int frame = 0; frame < 60 && !old->IsDead(); ++frame) StepFrames(1);
    ASSERT_TRUE(old->IsDead());
    EXPECT_NE(crowd->CrowdLeader, old);
    EXPECT_EQ(crowd->CrowdLeader->Role(), CrowdTypes::Leader);
    // The lead goes to whoever is furthest along, and not simply to the next in the list.
    EXPECT_EQ(crowd->CrowdLeader, crowd->GetFrontMostCrowdAI());
    EXPECT_GE(leaderChanges, 1);
    EXPECT_GE(deaths, 1);
    // The dead leader's colour fades to its new material, so the tint is compared only once the
    // fade has had time to end.
    StepSeconds(0.2f);
    EXPECT_EQ(old->CurrentMaterial().tint, old->LeaderDieMaterial.tint);
    ExpectConsistent();
}

TEST_F(CrowdRunnerTest, TheLastDeathReportsAnEmptyCrowdAndNoLeaderChange) {
    crowd->InitializeCrowd(1, nullptr, checkpoints);
    crowd->CrowdLeader->DieAI();
    // CrowdLeader still points to the dead member, as nobody was left to take over. The second
    // call therefore reaches the same member and must change nothing.
    crowd->CrowdLeader->DieAI();  // a death happens once
    EXPECT_EQ(allDead, 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(leaderChanges, 0);
    EXPECT_EQ(crowd->CurrentCrowdAmount, 0);
    ExpectConsistent();
}

TEST_F(CrowdRunnerTest, AGroupJoinsWithAFadeAndFinishingTwiceRaisesTheEventTwice) {
    crowd->InitializeCrowd(1, nullptr, checkpoints);
    VagabondGroup& group = Group({0, 0, 3}, 5);
    crowd->ReleaseCrowd();
    // The leader's own join is the first, and the five of the group bring the count to 6.
    for (int frame = 0; frame < 120 && joins < 6; ++frame) StepFrames(1);
    EXPECT_EQ(joins, 6);
    EXPECT_TRUE(group.IsDestroyed());
    // A new member starts fading to the follower's material as it joins. It is checked right after
    // the last join, before the fade has had time to end.
    EXPECT_TRUE(crowd->Members().back()->IsFading());
    StepSeconds(0.2f);
    EXPECT_EQ(crowd->Members().back()->CurrentMaterial().tint, crowd->Members().back()->FollowerMaterial.tint);
    // Whichever way a member faced, the finish turns it to face back down the course.
    crowd->Members().front()->GetNode().SetLocalRotation(Euler({0, 90, 0}));
    // FinishLevel does not hold back a repeat, so a listener that must act once has to see to that
    // itself.
    crowd->FinishLevel();
    crowd->FinishLevel();
    EXPECT_EQ(finishes, 2);
    StepSeconds(0.4f);
    // The absolute value of the dot product is near 1 when two quaternions stand for the same
    // turn, whatever their signs.
    for (CrowdAIController* member : crowd->Members())
        EXPECT_GT(std::abs(glm::dot(member->GetNode().LocalRotation(), Euler({0, -180, 0}))), 0.9999f);
    ExpectConsistent();
}

TEST_F(CrowdRunnerTest, BoosterModeRestartsItsEightSecondsAndCountsEachStart) {
    crowd->InitializeCrowd(2, nullptr, checkpoints);
    crowd->StartBoosterMode();
    StepSeconds(5);
    crowd->StartBoosterMode();
    // Ten seconds after the first start the mode would long be over, as it lasts 8. The second
    // start at 5 s moved the end to 13 s, which the last check passes at 13.5 s.
    StepSeconds(5);
    EXPECT_TRUE(crowd->IsInBoosterMode);
    EXPECT_EQ(crowd->TotalBoosterModeCount, 2);
    // The multiplier is worked out by this call from the mode at that moment, so it has to come
    // before the value is read.
    crowd->CalculateVerticalSpeedMultiplier();
    EXPECT_EQ(crowd->VerticalSpeedMultiplier, 1.25f);
    StepSeconds(3.5f);
    EXPECT_FALSE(crowd->IsInBoosterMode);
}

TEST_F(CrowdRunnerTest, OnlyTheLeadersVelocityIsSetFromOutsideWhileAnyMemberCanBeThrown) {
    crowd->InitializeCrowd(2, nullptr, checkpoints);
    CrowdAIController& leader = *crowd->CrowdLeader;
    CrowdAIController& follower = *crowd->Members().back();
    // The last member listed has to be a follower for the comparison to mean anything.
    ASSERT_NE(&leader, &follower);
    for (CrowdAIController* member : {&leader, &follower}) {
        member->SetVelocityX(2);
        member->SetVelocityY(4);
        member->SetVelocityZ(3);
    }
    EXPECT_EQ(leader.GetVelocity(), Vec3(2, 4, 3));
    EXPECT_EQ(leader.GetVelocityX(), 2);
    EXPECT_EQ(leader.GetVelocityZ(), 3);
    EXPECT_EQ(follower.GetVelocity(), Vec3(0));

    // An upward push throws even a living follower into the air, and it lands again.
    follower.ApplyVerticalVelocity(5);
    StepFrames(3);
    EXPECT_GT(follower.Lift(), 0);
    StepSeconds(1);
    // Landing puts the lift back to exactly 0, not merely near it, so a member on the ground can
    // be told by comparing with 0.
    EXPECT_EQ(follower.Lift(), 0);

    const Vec3 at = leader.GetRigidbodyPosition();
    leader.AppendRigidbodyPosition({1, 0, 2});
    EXPECT_EQ(leader.GetRigidbodyPosition(), at + Vec3(1, 0, 2));
}

// The factor is held between two ends: 10 and 25 both give 2, while 1 and -3 both give 1.1. The
// spin itself is drawn between 6 and 8 radians a second before that, so 10 gives 12 to 16 and 1
// gives 6.6 to 8.8.
TEST_F(CrowdRunnerTest, ACarHitSpinsTheMemberHarderTheFasterItCameDown) {
    struct Case {
        float relativeVerticalSpeed, factor;
    };
    for (const Case c : {Case{10, 2}, Case{25, 2}, Case{1, 1.1f}, Case{-3, 1.1f}}) {
        // Each case gets a new crowd, because the member used is dead afterwards. It has to die
        // before it can be thrown about as a ragdoll.
        crowd->InitializeCrowd(2, nullptr, checkpoints);
        CrowdAIController& member = *crowd->Members().back();
        member.DieAI();
        member.RagdollAI(Vec3(0), {3, 0, 0}, {0, c.relativeVerticalSpeed, 0});
        // Spin is kept in degrees, the bounds below are in radians.
        const float spin = glm::radians(glm::length(member.Spin()));
        EXPECT_GE(spin, 6 * c.factor - 1e-3f) << c.relativeVerticalSpeed;
        EXPECT_LE(spin, 8 * c.factor + 1e-3f) << c.relativeVerticalSpeed;
    }
}

TEST_F(CrowdRunnerTest, ABrickOfTheLevelBreaksOnItsLastHitAndGoesBackOnce) {
    static const KitTemplate piece{"Piece", [](Node& parent) -> Node& {
                                       Node& node = parent.AddChild("Piece");
                                       node.Add<Brick>();
                                       return node;
                                   }};
    Node& node = KitPool::Get().Spawn(piece, Vec3(0));
    Brick& brick = *node.Find<Brick>();
    const Color gold = Color::Hex(0xFFD54A);
    brick.InitializeBrick(2, false, gold);
    brick.HitBrick(false);
    EXPECT_EQ(brick.ShownHealth(), "1");
    EXPECT_TRUE(brick.HealthText->IsShown());  // drawn in the scene, in the colour it was given
    EXPECT_EQ(brick.HealthText->Renderer().material.tint, gold);
    brick.HitBrick(false);
    EXPECT_TRUE(brick.IsDestroyed());
    // The last hit already sent the brick back to the pool. The extra DestroyBrick must not add it
    // again, or one brick could be handed out twice.
    EXPECT_EQ(KitPool::Get().IdleCount("Piece"), 1);
    brick.DestroyBrick();
    EXPECT_EQ(KitPool::Get().IdleCount("Piece"), 1);
}

// The finish line celebrates with the particle systems it has, and shrinks away only the diamonds still shown.
TEST_F(CrowdRunnerTest, TheFinishLinePlaysItsParticlesAndShrinksTheDiamondsStillShown) {
    static const KitTemplate piece{"Finish", [](Node& parent) -> Node& {
                                       Node& node = parent.AddChild("Finish");
                                       node.Add<FinishLine>();
                                       return node;
                                   }};
    Node& node = KitPool::Get().Spawn(piece, Vec3(0));
    FinishLine& line = *node.Find<FinishLine>();
    std::vector<Node*> diamonds;
    for (int i = 0; i < 3; ++i) diamonds.push_back(&node.AddChild("Diamond" + std::to_string(i)));
    line.Diamonds = diamonds;
    line.LeftParticleSystem = &node.AddChild("Left").Add<ParticleSystem>();  // the right one is left unset
    line.InitializeFinishLine(Color::White());
    EXPECT_TRUE(std::ranges::all_of(diamonds, &Node::IsActive));

    line.PlayFinishParticles();
    EXPECT_TRUE(line.LeftParticleSystem->IsEmitting());
    line.StopFinishParticles();
    EXPECT_FALSE(line.LeftParticleSystem->IsEmitting());

    // This diamond is off before the shrink begins and has a scale of its own, so any change made
    // to it by HideDiamonds or by a later restore can be seen.
    diamonds[1]->SetActive(false);
    diamonds[1]->SetLocalScale(Vec3(0.7f));
    line.HideDiamonds();
    // Two looks at one shrink: after 0.2 s it is under way, after 0.5 s it has ended at 0.01 and
    // the diamonds are switched off.
    StepSeconds(0.2f);
    EXPECT_LT(diamonds[0]->LocalScale().x, 0.9f);
    StepSeconds(0.3f);
    for (Node* diamond : diamonds) EXPECT_FALSE(diamond->IsActive());
    EXPECT_NEAR(diamonds[0]->LocalScale().x, 0.01f, 1e-4f);
    EXPECT_FLOAT_EQ(diamonds[1]->LocalScale().x, 0.7f) << "a diamond already off is left alone";

    line.DestroyFinishLine();
    line.DestroyFinishLine();
    EXPECT_EQ(KitPool::Get().IdleCount("Finish"), 1);

    // Taken again from the pool, the line shows its diamonds whole, even one caught halfway through its shrink.
    ASSERT_EQ(&KitPool::Get().Spawn(piece, Vec3(0)), &node);
    // Initialising switches all the diamonds on and gives back the scale each had before it was
    // shrunk: 1 for the first, but still 0.7 for the one that was never touched.
    line.InitializeFinishLine(Color::White());
    EXPECT_FLOAT_EQ(diamonds[0]->LocalScale().x, 1);
    line.HideDiamonds();
    StepSeconds(0.2f);
    // This comes in the middle of a shrink and has to stop it. Otherwise the shrink would run on,
    // and within the next 0.5 s it would switch off the diamonds just restored.
    line.InitializeFinishLine(Color::White());
    StepSeconds(0.5f);
    EXPECT_TRUE(std::ranges::all_of(diamonds, &Node::IsActive));
    EXPECT_FLOAT_EQ(diamonds[0]->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(diamonds[1]->LocalScale().x, 0.7f);
}

TEST_F(CrowdRunnerTest, PickupsAndTheAimingAidBehaveAsTheirOwnersExpect) {
    Node& node = Place(CrowdTemplates::Diamond(), {0, 0, 5});
    Diamond& diamond = *node.Find<Diamond>();
    diamond.Explode(12);
    EXPECT_EQ(diamond.AmountShown(), "12");
    EXPECT_TRUE(diamond.IsConfettiPlaying());
    // The colliders go at once, so nobody can take the diamond again while its confetti and amount
    // are still on show.
    EXPECT_FALSE(node.Find<Body2D>()->AreCollidersEnabled());
    EXPECT_TRUE(node.IsActive());  // it stays, invisible
    StepSeconds(0.6f);
    EXPECT_FALSE(diamond.DiamondAmountText->GetNode().IsActive());

    // A second burst halfway through the first stops the first fade: its end does not hide the new amount.
    diamond.Explode(3);
    StepSeconds(0.3f);
    diamond.Explode(4);
    // Now 0.6 s have passed since the first burst, by which time its fade would have hidden the
    // text, but only 0.3 s since the second.
    StepSeconds(0.3f);
    EXPECT_EQ(diamond.AmountShown(), "4");
    EXPECT_GT(diamond.DiamondAmountText->Renderer().material.tint.a, 0.5f);

    Bonus& bonus = *Place(CrowdTemplates::Bonus(), {0, 0, 8}).Find<Bonus>();
    const Quat standing = bonus.GetNode().Rotation();
    StepFrames(30);
    EXPECT_EQ(bonus.GetNode().Rotation(), standing);  // no spin of its own
    bonus.Collect();
    // Collecting a second time is allowed and leaves the bonus collected.
    bonus.Collect();
    EXPECT_TRUE(bonus.IsCollected());

    auto& aid = Scenes::Root().Spawn<HitHelperRotater>("Aid");
    StepFrames(1);
    aid.SetTargetRotateY(-5);
    // Targets are held to a lower limit of -2, so -5 is cut to that.
    EXPECT_EQ(aid.Target(), -2);
    int frames = 0;
    // The shown value moves towards the target frame by frame instead of jumping. The loop
    // measures how long it takes to get down to 0, with a limit in case it never does.
    while (aid.Shown() > 0 && frames < 1000) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 83, 2);
}

// The tilt about x keeps whatever turn about y and z the aid already has.
TEST_F(CrowdRunnerTest, TheAimingAidTiltsWithoutLosingItsOwnTurn) {
    for (const Vec3 turn : {Vec3{0, 180, 0}, Vec3{0, 0, 20}, Vec3{0, 60, 10}, Vec3{0, 45, 0}}) {
        auto& aid = Scenes::Root().Spawn<HitHelperRotater>("Aid");
        // The turn is given before the aid's first frame, so the aid has it from the start.
        aid.GetNode().SetLocalEuler(turn);
        StepFrames(1);
        aid.SetTargetRotateY(-1);
        StepFrames(30);
        // The tilt is -15 degrees for each unit shown. Building the expected turn from the value
        // shown now lets the check hold at any point of the movement, not just at its end.
        const Quat expected = Euler({-15 * aid.Shown(), turn.y, turn.z});
        EXPECT_NEAR(std::abs(glm::dot(aid.GetNode().LocalRotation(), expected)), 1, 1e-4) << turn.y << " " << turn.z;
        aid.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace tandix
