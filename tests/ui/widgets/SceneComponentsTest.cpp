/*
 * Checks components that act on the scene itself, against a running menu: a camera scaler, press
 * feedback, a looping tween and the popup layer's two render modes. The tests go home first, then
 * pass time and touches through Do and read the resulting state.
 */
#include "platform/render/Camera.h"
#include "ui/adapters/ScreenAdapters.h"
#include "ui/feedback/PressFeedback.h"
#include "ui/menu/MenuTest.h"
#include "ui/motion/LoopingMotion.h"

namespace tandix {
namespace {

using SceneComponents = MenuTest;

TEST_F(SceneComponents, AScaledCameraKeepsItsWidthOfView) {
    GoHome();
    Camera& camera = Scenes::Root().Spawn<Camera>("Camera");
    camera.fieldOfView = 50;
    camera.GetNode().Add<PerspectiveCameraScaler>(90.0f, true);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50) << "9:16 is not ultra-wide";
    camera.GetNode().Add<PerspectiveCameraScaler>(90.0f, false);
    // The 90 degrees are kept across the width, so at 9:16 the vertical angle is 2 * atan(tan(45°)
    // * 16 / 9) = 121.28.
    EXPECT_NEAR(camera.fieldOfView, 121.28, 0.01);
}

TEST_F(SceneComponents, APressedWidgetShrinksAndComesBack) {
    GoHome();
    Node& node = Show(View<Widget>().Size(400).Scale(0.9f).Solid()).GetNode();
    node.Add<TouchImpact>();
    Do("wait 0.1\ntouch down 270 480\nwait 0.2");
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.8f);
    Do("touch up\nwait 0.2");
    // Release returns to the 0.9 the widget was given, not to 1.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.9f);
}

TEST_F(SceneComponents, ALoopRestsBetweenItsRunsAndGoesOnInAPause) {
    GoHome();
    int runs = 0;
    auto& loop = Scenes::Root().Spawn<SimpleLoopDotween>("Loop", [&runs](Node& node) {
        ++runs;
        return node.TweenLocalMoveX(1, 0.5f);
    });
    Time::SetScale(0);
    Do("wait 3.5");
    loop.StopLooping();
    // Long enough to reveal a run begun after StopLooping.
    Do("wait 3");
    EXPECT_EQ(runs, 3);
}

TEST_F(SceneComponents, PopupsTakeTouchesInBothRenderModes) {
    GoHome();
    for (const bool overlay : {false, true}) {
        Popups().ChangeRenderMode(overlay);
        Popups().ShowNoConnectionPopup();
        Do("wait 0.5\ntap #ok\nuntil no popup");
        EXPECT_EQ(Try("tap #tab-home"), overlay);
    }
}

}  // namespace
}  // namespace tandix
