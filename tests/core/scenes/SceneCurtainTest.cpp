#include "core/scenes/SceneLoadingController.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Scenes.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// In a window a frame lasts as long as its work: the one that builds the next scene, or one that stalls, is followed
/// by a frame whose time covers it whole. The driver's frames are all alike, so these frames are made by hand.
constexpr float LongFrame = 0.75f;

class SceneCurtain : public GameTest {
protected:
    float Curtain() { return Controllers().SceneLoadingController->CurtainAlpha(); }

    void LongStep() { Game().GetEngine().Step(LongFrame); }

    /// Runs frames until the condition holds, checking `each` on the way.
    void RunUntil(const std::function<bool()>& condition, const std::function<void()>& each = [] {}) {
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 600) << "waited in vain";
            each();
            Game().StepFrames();
        }
    }
};

// From the menu into a level, by the pre-level popup's Play: the popup closes while the curtain falls, and a long
// frame comes once in the fall and once after the level's scene is built. Neither may end a fade at once, and the
// popup's backdrop stays until the curtain is dark, or the menu would brighten for a moment in between.
TEST_F(SceneCurtain, FadesThroughLongFramesWithoutLiftingTheBackdrop) {
    Do("home\ntap Play\nuntil popup PreLevelPowerUpPopup\ntap Play");
    ASSERT_TRUE(Controllers().SceneLoadingController->IsChangingScene());

    const auto& scenes = *Controllers().SceneLoadingController;
    RunUntil([&] { return !Popups().GetCurrentActivePopup() || !scenes.IsFadingToDark(); });
    ASSERT_TRUE(scenes.IsFadingToDark()) << "the popup outlasted the fall of the curtain";
    EXPECT_TRUE(Popups().IsBackdropShown()) << "the backdrop lifted at a curtain of " << Curtain();

    const float before = Curtain();
    LongStep();
    EXPECT_GT(Curtain(), before);
    EXPECT_LE(Curtain(), before + 0.2f + 1e-4f) << "a long frame moved the curtain by more than a tenth of a second";
    EXPECT_TRUE(Popups().IsBackdropShown());

    RunUntil([] { return Scenes::ActiveName() == "GameplayScene"; });
    EXPECT_FLOAT_EQ(Curtain(), 1);

    LongStep();
    EXPECT_GT(Curtain(), 0.85f) << "the frame after the level's scene was built opened the curtain at once";
    int fadingFrames = 0;
    RunUntil([&] { return Curtain() == 0; }, [&] { fadingFrames += Curtain() < 1; });
    EXPECT_GE(fadingFrames, 10) << "the level showed through the curtain in too few frames";
    EXPECT_FALSE(Controllers().SceneLoadingController->IsChangingScene());
}

// On a device that draws 20 frames a second each fade still takes half a second, not a frame's share more.
TEST_F(SceneCurtain, FadesInHalfASecondEachWayOnASlowDevice) {
    Do("home\ntap Play\nuntil popup PreLevelPowerUpPopup\ntap Play");
    const auto& scenes = *Controllers().SceneLoadingController;
    const auto secondsUntil = [&](const std::function<bool()>& condition) {
        constexpr float SlowFrame = 0.05f;
        float seconds = 0;
        for (int frame = 0; !condition() && frame < 100; ++frame, seconds += SlowFrame) {
            Game().GetEngine().Step(SlowFrame);
        }
        return seconds;
    };
    // Half a second, and at most the frame that was under way when the fade began.
    const auto expectHalfASecond = [](float seconds) {
        EXPECT_GE(seconds, 0.5f - 1e-4f);
        EXPECT_LE(seconds, 0.55f + 1e-4f);
    };
    expectHalfASecond(secondsUntil([&] { return !scenes.IsFadingToDark(); }));
    EXPECT_EQ(Assets::UploadBudgetMilliseconds(), 4) << "the new scene's pictures are handed over faster";
    secondsUntil([] { return Scenes::ActiveName() == "GameplayScene"; });
    expectHalfASecond(secondsUntil([&] { return !scenes.IsChangingScene(); }));
    EXPECT_EQ(Assets::UploadBudgetMilliseconds(), 2);
}

}  // namespace
}  // namespace tandix
