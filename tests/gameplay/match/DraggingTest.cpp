/*
 * Plays the touch side of the board: picking an item, pulling it about, throwing it, and letting
 * it go over the match point or outside the tray. Touches are sent in screen pixels and frames are
 * stepped between them, so the outcome depends on physics as well as on the final position. Deal
 * lays out two items of each kind next to each other in items, so 0 and 1 are a pair and 2 starts
 * the next kind. The last two tests check the tray's geometry on several screens and by plain
 * arithmetic.
 */
#include "drive/Observe.h"
#include "gameplay/BoardTest.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/stage/GameplayLayers.h"
#include "gameplay/stage/StageLayout.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

using DraggingTest = BoardTest;

// The body is pulled to the point of the drag surface under the finger, raised by the item's own offset, and the
// item is drawn where its body is, as it was picked.
TEST_F(DraggingTest, TheHeldItemIsPulledOverTheDragSurfaceUnderTheFinger) {
    Deal({Apple, Acorn});
    Hold(0);
    // Taken after the pick, so the last check in the loop compares against the pose at that
    // moment.
    const Quat picked = items[0]->GetNode().Rotation();
    for (const Vec2 finger : {Vec2(100, 250), Vec2(430, 600), Vec2(270, 400), Vec2(90, 650)}) {
        Game().Touch(TouchPhase::Moved, finger);
        // The body is pulled and not placed, so it needs some frames to catch up with the finger.
        Game().StepFrames(10);
        // Touches and the camera count y in opposite directions, hence the flip. The layer mask
        // keeps the ray from stopping at an item in front of the drag surface.
        const Ray ray = FindLevel()->GameCamera->ScreenPointToRay(Driver::FlipY(finger));
        const auto surface = Global<Physics>().Raycast(ray, 40, LayerMask(GameplayLayers::DragSurface));
        ASSERT_TRUE(surface);
        const Vec3 target{surface->point.x, PairMatchController::MovePosY + items[0]->GetMovePositionYOffset(),
                          surface->point.z};
        EXPECT_LT(glm::distance(items[0]->Position(), target), 0.01f);
        EXPECT_EQ(items[0]->MeshNode().LocalPosition(), Vec3(0));
        EXPECT_FALSE(items[0]->MeshNode().Find<MeshOutline>());
        EXPECT_LT(glm::angle(picked * glm::inverse(items[0]->GetNode().Rotation())), 0.1f);  // not turned to the camera
    }
}

TEST_F(DraggingTest, OnlyAFlickThrows) {
    Deal({Apple, Acorn});
    Hold(0);
    DropAt(Game(), {270, 300});
    EXPECT_LT(glm::length(items[0]->GetVelocity()), 1);

    Hold(0);
    // The finger moves far and lifts with no frames stepped in between, which leaves the item the
    // speed of a flick.
    Game().Touch(TouchPhase::Moved, {450, 300});
    Game().Touch(TouchPhase::Ended, {450, 300});
    EXPECT_GT(items[0]->GetVelocity().x, 10);
}

TEST_F(DraggingTest, AnItemLetGoAnywhereOnThePlateIsSeatedHoweverFastTheFinger) {
    Deal({Apple, Acorn});
    for (const int lingerFrames : {0, 2, 6}) {
        for (const Vec2 offset : {Vec2(0, 0), {-80, 0}, {80, 0}, {0, -45}, {0, 45}, {-65, 35}}) {
            // Each round first carries the item away from the match point, so a seat left over
            // from the round before cannot pass for a new one.
            Hold(0);
            DropAt(Game(), {400, 250});
            Hold(0);
            Game().Touch(TouchPhase::Moved, MatchPointPixel() + offset);
            Game().StepFrames(lingerFrames);
            Game().Touch(TouchPhase::Ended, MatchPointPixel() + offset);
            Do("wait 0.6");
            EXPECT_EQ(Board().GetMatchingPairMatchItem(), items[0])
                << offset.x << ", " << offset.y << " after " << lingerFrames << " frames";
        }
    }
}

TEST_F(DraggingTest, ACancelledTouchLetsGo) {
    Deal({Apple, Acorn});
    Hold(0);
    Do("touch cancel\nexpect /board/held null");
    // A new pick works only if the cancelled touch left no item held.
    Hold(2);
    EXPECT_EQ(Board().GetMovingPairMatchItem(), items[2]);
}

TEST_F(DraggingTest, StrayItemsComeBackIntoTheTrayAndOthersStayWhereTheyLie) {
    Deal({Apple, Acorn});
    Hold(0);
    DropAt(Game(), {20, 800});  // beside the match point
    Do("wait 2");
    const Vec3 besideMatchPoint = items[0]->Position();
    // Far below the floor and outside the walls, so the item can only return by being brought
    // back.
    items[1]->GetNode().SetPosition({0, -30, 60});
    Do("wait 3");
    EXPECT_LT(glm::distance(items[0]->Position(), besideMatchPoint), 0.05f);
    EXPECT_LT(glm::distance(items[1]->Position(), Board().GetCenterBorderPosition()), 3.0f);
    for (const int item : {0, 1}) EXPECT_TRUE(FindGrip(*items[item]));
}

TEST_F(DraggingTest, NothingIsLostOrOutOfReachAfterHardThrows) {
    Play(10);
    // Long enough that the countdown cannot end the level during the throws.
    Scene().SetCountdownSeconds(3000, true);
    Do("wait 2");
    Rng dice(7);
    // Only touches that picked an item count, so misses in the gaps between items do not use up
    // the 200 throws.
    for (int throws = 0; throws < 200;) {
        Game().Touch(TouchPhase::Began, Screen::Size() * Vec2(dice.Range(0.1f, 0.9f), dice.Range(0.25f, 0.65f)));
        throws += Board().GetMovingPairMatchItem() ? 1 : 0;
        const Vec2 target = Screen::Size() * Vec2(dice.Value(), dice.Value());
        Game().Touch(TouchPhase::Moved, target);
        Game().Touch(TouchPhase::Ended, target);
        Game().StepFrames(3);
        // Stops at the first popup, since one over the board would mean that play had been
        // interrupted.
        ASSERT_EQ(ActivePopupName(), "");
    }
    Do("wait 3");

    const PairMatchItemList& left = Board().GetInstantiatedPairMatchItemList();
    // Each pair still to be matched must have both its items in the list.
    EXPECT_EQ(left.size(), 2 * Board().GetRemainingMatches());
    // The tray area is given in fractions of the screen, so pixels are flipped and divided by the
    // screen size before they are compared.
    const Rect tray = StageLayout::TrayArea();
    for (const PairMatchItem* item : left)
        EXPECT_TRUE(tray.Contains(Driver::FlipY(PixelOf(*item)) / Screen::Size())) << item->GetNode().name;
    // Finishing the level shows that the items left still form whole pairs.
    Do("match all\nexpect /board/pairsLeft 0");
}

TEST_F(DraggingTest, TheTrayAndTheMatchPointKeepClearOfTheHud) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {1080, 2340}, {768, 1024}}) {
        Game().Options().engine.width = size.x;
        Game().Options().engine.height = size.y;
        // The new size is set in the options first, and the restart then brings the game up with
        // it.
        Game().Restart();
        Play();
        const Vec3 matchPoint = Board().GetMatchPoint().GetNode().Position();
        const float farSide = Board().GetTopBorderPosition().z - 1;
        const float rightSide = Board().GetRightBorderPosition().x - 0.85f;
        // The three points are the near edge of the match point and the two far corners of the
        // tray, drawn in a little from the walls; the left one mirrors the right.
        for (const Vec3 point : {matchPoint - Vec3(0, 0, MatchPoint::Extents.y), Vec3(rightSide, 0, farSide),
                                 Vec3(-rightSide, 0, farSide)})
            EXPECT_TRUE(StageLayout::TrayArea().Contains(Camera::Main()->WorldToScreen(point) / Screen::Size()));
    }
}

TEST(TrayLimitsTest, FollowTheCameraTheBannerAndTheSafeArea) {
    // The view is 12 wide and 21.5 high around y = 17, so it spans 6.25 to 27.75. The plain
    // borders lie 0.85 beyond the left edge, at the top edge, and 0.6 above the bottom one.
    const Bounds camera{{0, 17, 0}, {12, 21.5f, 0}};
    const Rect whole{0, 0, 1, 1};
    const TrayLimits plain = TrayLimits::Measure(camera, whole, BannerRoom::None, std::nullopt);
    EXPECT_FLOAT_EQ(plain.border.left, -6.85f);
    EXPECT_FLOAT_EQ(plain.border.top, 27.75f);
    EXPECT_FLOAT_EQ(plain.border.bottom, 6.85f);
    EXPECT_FLOAT_EQ(plain.move.bottom, 6.65f);
    EXPECT_FLOAT_EQ(TrayLimits::Measure(camera, whole, BannerRoom::Standard, std::nullopt).border.bottom, 8.25f);

    // The bottom adds the adaptive banner's 2.35 and the unsafe tenth of the height, 2.15. The top
    // is 0.9 of the height, counted from the given 4 in place of the view's lower edge at 6.25.
    const TrayLimits notched = TrayLimits::Measure(camera, {0, 0.1f, 1, 0.8f}, BannerRoom::Adaptive, 4.0f);
    EXPECT_FLOAT_EQ(notched.border.bottom, 6.25f + 2.35f + 2.15f);
    EXPECT_FLOAT_EQ(notched.border.top, 0.9f * 21.5f + 4);
}

}  // namespace
}  // namespace tandix
