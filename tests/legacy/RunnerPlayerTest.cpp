#include <gmock/gmock.h>

#include "core/util/CommonUtil.h"
#include "legacy/runner/Pickups.h"
#include "legacy/runner/PlayerController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class RunnerPlayerTest : public EngineTest {
protected:
    RunnerPlayerTest() {
        Node& node = Scenes::Root().AddChild("Player");
        hat = &node.AddChild("Hat");
        body = &node.Add<Body2D>(BodyKind2D::Dynamic);
        body->AddShape({.kind = Shape2D::Kind::Capsule, .size = {0.6f, 1.8f}});
        player = &node.Add<PlayerController>();
    }

    Node& Player() { return player->GetNode(); }

    Node* hat = nullptr;
    Body2D* body = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(RunnerPlayerTest, SetUpHoldsThePlayerStillAtItsStartOnTheLivingLayer) {
    Player().SetPosition({5, 9, 0});
    Player().SetLayer(3, true);
    body->SetVelocity({3, 4});
    player->InitializePlayer();
    StepSeconds(0.5f);

    EXPECT_EQ(Player().Position(), Vec3(0, 2.87f, 0));
    EXPECT_EQ(Player().Layer(), PlayerController::PlayerLayer);
    EXPECT_EQ(hat->Layer(), PlayerController::PlayerLayer);
    EXPECT_EQ(body->Kind(), BodyKind2D::Kinematic);
    EXPECT_EQ(body->Velocity(), Vec2(0));
    EXPECT_EQ(player->Animator().state, "air_blendtree");
    EXPECT_EQ(player->RigidbodyConstraints(), player->RigidbodyConstraintsNormal);

    player->SetPlayerLayer(true);
    EXPECT_EQ(Player().Layer(), PlayerController::PlayerDieLayer);
    EXPECT_EQ(hat->Layer(), PlayerController::PlayerDieLayer);
}

// Let go, the player jumps and falls straight up and down with its sideways motion frozen, and the animation is fed
// the body's vertical speed each frame; with the constraints lifted it moves sideways too.
TEST_F(RunnerPlayerTest, ALetGoPlayerJumpsStraightAndFeedsItsVerticalSpeedToTheAnimation) {
    player->InitializePlayer();
    player->SetRigidbodyStatus(true);
    player->ApplyVerticalVelocity(8);
    player->ApplyHorizontalVelocity(5);
    EXPECT_EQ(body->Velocity().y, 8);
    StepSeconds(0.25f);
    EXPECT_GT(Player().Position().y, 2.87f);
    EXPECT_FLOAT_EQ(Player().Position().x, 0);
    EXPECT_FLOAT_EQ(player->Animator().numbers.at("velocityY"), body->Velocity().y);
    EXPECT_LT(body->Velocity().y, 8);  // gravity has taken some

    StepSeconds(1.5f);
    EXPECT_LT(player->Animator().numbers.at("velocityY"), 0);  // falling

    player->SetRigidbodyConstraints({});
    player->ResetVelocity();
    player->ApplyHorizontalVelocity(5);
    StepSeconds(0.2f);
    EXPECT_GT(Player().Position().x, 0.5f);
}

class LeaderIndicatorTest : public EngineTest {
protected:
    LeaderIndicatorTest() {
        Scenes::Root().Spawn<Camera>("Camera");
        first.SetPosition({0, 0, 10});
        second.SetPosition({3, -2, 10});
        marker = Canvas::Create(Scenes::Root(), 0)->Add(View<LeaderIndicatorBarUI>());
        StepFrames(1);
    }

    static Vec2 Above(const Node& leader) {
        return CommonUtil::WorldPositionToCanvasPosition(Canvas::ScreenSize(), leader.Position()) + Vec2(0, 60);
    }

    Node& first = Scenes::Root().AddChild("First");
    Node& second = Scenes::Root().AddChild("Second");
    LeaderIndicatorBarUI* marker = nullptr;
};

TEST_F(LeaderIndicatorTest, StartingSnapsOverTheLeaderAndStoppingHidesItAndHoldsStill) {
    const Color red = Color::Hex(0xE53935);
    marker->StartLeaderIndicator(first, 12, red);
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_EQ(marker->AmountText(), "12");
    EXPECT_EQ(marker->ShownColor(), red);
    EXPECT_EQ(marker->GetOffset(), Above(first));

    // The badge and the arrow take the crowd's colour, and the badge shows its size.
    LabelWidget* size = marker->GetNode().FindInChildren<LabelWidget>();
    PictureWidget* arrow = marker->GetNode().FindInChildren<PictureWidget>();
    PanelWidget* badge = marker->GetNode().FindInChildren<PanelWidget>();
    ASSERT_TRUE(size && arrow && badge);
    EXPECT_EQ(size->Text(), "12");
    EXPECT_EQ(arrow->Tint(), red);
    EXPECT_EQ(badge->Tint(), red);

    marker->ChangeColor(Color::Black());
    EXPECT_EQ(arrow->Tint(), Color::Black());

    // The leader's colour is shown, not stored: stopping gives both images their stored colours back.
    const Color blue = Color::Hex(0x1E88E5);
    marker->ChangeIndicatorColor(blue);
    marker->StartLeaderIndicator(first, 12, red);
    marker->StopLeaderIndicator();
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_EQ(size->Text(), "0");
    EXPECT_EQ(arrow->Tint(), blue);
    EXPECT_EQ(badge->Tint(), blue);
    const Vec2 left = marker->GetOffset();
    first.SetPosition({2, 2, 10});
    StepFrames(10);
    EXPECT_EQ(marker->GetOffset(), left);

    // Started again on another leader, it is over that one at once.
    marker->StartLeaderIndicator(second, 3, Color::White());
    EXPECT_EQ(marker->GetOffset(), Above(second));
}

// After a change of leader the marker glides with the slow smoothing times, which fall a quarter of a physics step
// each frame back to the normal ones, and it settles over the new leader.
TEST_F(LeaderIndicatorTest, AChangeOfLeaderGlidesThereAndSpeedsUpAgain) {
    marker->StartLeaderIndicator(first, 5, Color::White());
    marker->ChangeReferenceTransform(&second);
    EXPECT_EQ(marker->CurrentSmoothTime(), marker->SmoothTimeHit);
    ASSERT_GT(glm::distance(Above(first), Above(second)), 100);
    const float gap = glm::distance(marker->GetOffset(), Above(second));

    StepFrames(1);
    EXPECT_NEAR(marker->CurrentSmoothTime().x, marker->SmoothTimeHit.x - Time::FixedDelta / 4, 1e-5f);
    const float afterOne = glm::distance(marker->GetOffset(), Above(second));
    EXPECT_LT(afterOne, gap);
    EXPECT_GT(afterOne, gap / 2);  // no jump

    StepSeconds(3);
    EXPECT_EQ(marker->CurrentSmoothTime(), marker->SmoothTimeNormal);
    EXPECT_NEAR(glm::distance(marker->GetOffset(), Above(second)), 0, 1);
}

}  // namespace
}  // namespace tandix
