#include <cmath>
#include <memory>

#include <fmt/ranges.h>

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "drive/Observe.h"
#include "events/pinata/PinataBreakProgressBar.h"
#include "events/pinata/PinataPartyProgressButtonView.h"
#include "events/pinata/PinataPartyProgressView.h"
#include "events/pinata/PinataPartyProgressbar.h"
#include "events/pinata/PinataPartyRewardView.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "events/pinata/PinataRopeController.h"
#include "events/pinata/PinataSkinController.h"
#include "liveops/common/RewardView.h"
#include "platform/device/Haptics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawCanvases.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// A joined party on the shipped pinatas (5, 15 and 30 candies), in its window, with the progress view at hand.
class PinataBreaking : public GameTest {
protected:
    static constexpr int64_t WindowStart = 1767680156;

    static PinataPartySystem& Party() { return *Controllers().PinataParty; }

    void SetUp() override {
        GameTest::SetUp();
        options.engine.virtualNow = WindowStart + 3600;
    }
    void Join(int candies) {
        Do("ads noload\n until scene MenuScene");
        Controllers().UserController->SetUserLevel(11);
        Party().Initialize();
        Party().SetTutorialShown();
        Do("wait 1.5");
        ASSERT_EQ(Party().GetCurrentState(), LiveOpsStates::Available);
        Do("until popup PinataJoinPopupView\n tap #join\n until popup PinataPartyProgressView\n wait 0.5");
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
        Do("wait 0.2");
        for (int i = 0; i < candies; ++i) EventManager::DoFireLevelCompleteEvent();
    }
    PinataPartyProgressView& Open() {
        Popups().ShowPinataPartyProgressPopup(Party().GetPinataPartyViewData());
        Do("until popup PinataPartyProgressView\n wait 1.5");
        return static_cast<PinataPartyProgressView&>(*Popups().GetCurrentActivePopup());
    }
    static float PinataX(const PinataPartyProgressView& view) { return view.Rope()->PinataOffset().x; }
};

/// Stands in for the hanging pinata.
struct CountingBreak : IPinataBreakAnimation {
    void PlayBreakAnimation() override { ++breaks; }
    void StopBreakAnimation() override {}
    void StartBreakAnimation() override {}
    void AnimateBroomBreak() override {}
    void AnimateBroomDefault() override {}
    int breaks = 0;
};

// Each tap keeps the bar filling for 0.2 s, two taps must lie within a second, and the bar drains 2.5 times faster
// than it fills: so taps 0.3 s apart never break the pinata, and taps 0.25 s apart do.
TEST_F(PinataBreaking, OnlyTapsQuickEnoughFillTheBarAndAFullBarBreaksOnce) {
    Do("ads noload\n until scene MenuScene");
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Popups + 5, "Bar");
    struct Case {
        float gap;
        int taps;
        bool breaks;
    };
    for (const Case& c : {Case{0.3f, 40, false}, Case{0.25f, 40, true}, Case{0.05f, 1, false}, Case{0.1f, 12, true}}) {
        SCOPED_TRACE(fmt::format("taps {} s apart", c.gap));
        auto& bar = static_cast<PinataBreakProgressBar&>(*canvas->Add(View<PinataBreakProgressBar>()));
        bar.SetBarState(true, false);
        CountingBreak pinata;
        int finished = 0;
        float highest = 0;
        for (int i = 0; i < c.taps && !finished; ++i) {
            bar.StartFillingBar({&bar, [&finished] { ++finished; }}, &pinata);
            for (float t = 0; t < c.gap; t += 1.0f / 60) {
                Do("wait 0.0166");
                highest = std::max(highest, bar.Fill());
            }
        }
        Do("wait 2");
        SCOPED_TRACE(fmt::format("highest {}", highest));
        EXPECT_EQ(finished, c.breaks ? 1 : 0);
        EXPECT_EQ(pinata.breaks, c.breaks ? 1 : 0);
        if (!c.breaks) EXPECT_LT(highest, 0.9f);
        // A full bar empties and hides at once; an unfinished one drains and waits for taps with its hand.
        EXPECT_EQ(bar.Fill(), 0);
        EXPECT_EQ(bar.IsTutorial(), !c.breaks);
        bar.GetNode().Destroy();
    }
}

// A tap pushes the pinata on its rope; at or beyond a bound the push turns round, and stays turned round for the
// next push and the next opening of the view.
TEST_F(PinataBreaking, APushSwingsThePinataAndTurnsRoundAtTheBoundsForGood) {
    Join(2);
    PinataRopeConfig::Shared().ForceDirection.x = 0.75f;
    PinataPartyProgressView& view = Open();
    EXPECT_NEAR(PinataX(view), 0, 0.02f);
    // A push puts the body to sleep before its impulse, and a sleeping body would let the impulse go by unwoken.
    view.Rope()->Body().Sleep();
    ASSERT_TRUE(view.Rope()->Body().IsSleeping());
    Do("tap #pinata\n wait 0.35");
    EXPECT_GT(PinataX(view), 0.6f);
    EXPECT_EQ(PinataRopeConfig::Shared().ForceDirection.x, 0.75f);
    Do("tap #pinata\n wait 0.02");
    EXPECT_EQ(PinataRopeConfig::Shared().ForceDirection.x, -0.75f);
    EXPECT_LT(view.Rope()->Body().Velocity().x, 0);
    float left = 0;
    for (int i = 0; i < 40; ++i) left = std::min(left, (Do("wait 0.02"), PinataX(view)));
    EXPECT_LT(left, -0.45f);
    // The swing stays near upright on its string, and dies down.
    EXPECT_LT(std::abs(view.Rope()->Tilt()), 45);
    Do("tap #later\n wait 1");
    Open();
    EXPECT_EQ(PinataRopeConfig::Shared().ForceDirection.x, -0.75f);
}

// The rope is made once: closing the view parks it under the party, a scene change keeps it, and the next view
// hangs the same rope again, still, with the next pinata's model alone.
TEST_F(PinataBreaking, TheRopeIsMadeOnceAndSurvivesPopupsAndSceneChanges) {
    Join(7);
    PinataPartyProgressView& view = Open();
    Handle<Node> rope = &view.Rope()->GetRopeObject();
    EXPECT_TRUE(view.Rope()->IsActive());
    Do("tap #pinata\n wait 0.3\n tap #close\n wait 1");
    ASSERT_TRUE(rope);
    EXPECT_EQ(rope->Parent(), &Party().GetNode());
    EXPECT_FALSE(rope->IsActive());
    Controllers().SceneLoadingController->OpenScene("GameplayScene", false);
    Do("until scene GameplayScene\n wait 1");
    Controllers().SceneLoadingController->OpenScene("MenuScene", false);
    Do("until scene MenuScene\n wait 1");
    Popups().ClearPopupQueueAndStack();
    Popups().CloseActivePopupImmediate();
    PinataPartyProgressView& again = Open();
    EXPECT_EQ(&again.Rope()->GetRopeObject(), rope.Get());
    EXPECT_NEAR(PinataX(again), 0, 0.02f);
    const auto visuals = rope->FindAllInChildren<Animator>();
    EXPECT_EQ(std::ranges::count_if(visuals, [](Animator* a) { return a->GetNode().IsActiveInHierarchy(); }), 1);

    // Released twice, it is handed back once: the second release leaves it where it is.
    again.Rope()->DecomposeRope();
    EXPECT_EQ(rope->Parent(), &Party().GetNode());
    rope->SetParent(Scenes::Root());
    again.Rope()->DecomposeRope();
    EXPECT_EQ(rope->Parent(), &Scenes::Root());
}

// The model of each pinata plays its named states: a tap "Hit1" or "Hit2", a blow of the broom "StartBreak", the
// full bar "Break"; past the last pinata no model shows.
TEST_F(PinataBreaking, TheModelPlaysItsNamedStatesAndBreaksWhenTheBarFills) {
    Join(5);
    PinataPartyProgressView& view = Open();
    PinataRopeController& rope = *view.Rope();
    Do("tap #pinata\n wait 0.05");
    const std::string hit = rope.CurrentAnimator()->CurrentState();
    EXPECT_TRUE(hit == "Hit1" || hit == "Hit2") << hit;
    Do("tap #break\n wait 1.6");
    EXPECT_TRUE(view.IsInBreakState());
    // In break mode a tap anywhere counts, down on the tap bar too.
    Do("touch down 270 900\n wait 0.02\n touch up\n wait 0.05");
    EXPECT_EQ(rope.CurrentAnimator()->CurrentState(), "StartBreak");
    Animator* broken = rope.CurrentAnimator();
    for (int i = 0; i < 20 && !Shows("Pinata Broken!"); ++i) Do(Try("tap #pinata") ? "wait 0.1" : "wait 0.2");
    ASSERT_TRUE(Shows("Pinata Broken!"));
    EXPECT_EQ(broken->CurrentState(), "Break");
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 1);

    // Claim ends the show with a firm buzz, and the support log says what was paid.
    Haptics::ClearHistory();
    Do("wait 2\n tap #claim\n wait 0.5");
    EXPECT_THAT(Haptics::History(), testing::Contains(Vibration{40, 150}));
    Controllers().SupportLogController->SaveLog();
    const std::string log = Files::Read(Files::DataPath("support.log")).value();
    EXPECT_THAT(log, testing::HasSubstr("isAuto: False Reward Count :1 Pinata Reward Shown Reward Index : 0 => "
                                        "Gold=100 | FreezeTime=1 | Magnet=1 InProgress"));
    EXPECT_THAT(log, testing::HasSubstr("Pinata Reward Claim Index : 0 => Gold=100 | FreezeTime=1 | Magnet=1"));

    rope.SetPinataState(3);
    for (PinataSkinController* model : rope.GetRopeObject().FindAllInChildren<PinataSkinController>())
        EXPECT_FALSE(model->GetNode().IsActive());
}

// With 17 candies and one pinata broken, the first marker is ticked, the second glows, the third stays plain; the
// first two stretches are full with their counts hidden, and the third counts 2 of 15.
TEST_F(PinataBreaking, TheTrackShowsEachPinataAsBrokenReachableOrAhead) {
    Join(17);
    Party().CalculateNextState(1);
    PinataPartyProgressView& view = Open();
    PinataPartyProgressbar& track = view.Track();
    // The three stretches fill one after another, a second each, each sparking at its edge while it fills.
    EXPECT_TRUE(track.IsSparking(1));
    Do("wait 3");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(track.IsSparking(i)) << i;
    ASSERT_EQ(track.MarkerCount(), 3);
    EXPECT_TRUE(track.Marker(0).IsClaimed());
    EXPECT_TRUE(track.Marker(1).IsGlowing());
    EXPECT_TRUE(track.Marker(1).IsSparkling());
    EXPECT_FALSE(track.Marker(2).IsClaimed());
    EXPECT_FALSE(track.Marker(2).IsGlowing());
    EXPECT_FALSE(track.Marker(2).IsSparkling());
    EXPECT_EQ(track.StretchText(0), "");
    EXPECT_EQ(track.StretchText(1), "");
    EXPECT_EQ(track.StretchText(2), "2/15");
    EXPECT_NEAR(track.Fill(2), 2.0f / 15, 1e-4f);
    // A tap on a marker shows its rewards for a moment.
    Do("tap #pinata-marker-2\n wait 0.5");
    EXPECT_TRUE(track.Marker(2).IsPanelOpen());
    Do("wait 2");
    EXPECT_FALSE(track.Marker(2).IsPanelOpen());
    // A tap on the panel closes it before its time.
    Do("tap #pinata-marker-1\n wait 0.5");
    EXPECT_TRUE(track.Marker(1).IsPanelOpen());
    Do("tap #pinata-rewards-1\n wait 0.4");
    EXPECT_FALSE(track.Marker(1).IsPanelOpen());
}

// The shadow on the ground follows the pinata through the camera: it slides to the side the pinata swings to.
TEST_F(PinataBreaking, TheShadowSlidesUnderTheSwingingPinata) {
    Join(2);
    PinataRopeConfig::Shared().ForceDirection.x = 0.75f;
    PinataPartyProgressView& view = Open();
    const float before = view.Shadow().GetOffset().x;
    EXPECT_NEAR(before, 0, 10);
    // It lies on the ground above the candy track, in every state of the track's texts, not behind it.
    EXPECT_GT(view.Shadow().CanvasBox().min.y, view.Track().CanvasBox().max.y);
    Do("tap #pinata\n wait 0.35");
    EXPECT_GT(view.Shadow().GetOffset().x, before + 80);
    for (int i = 0; i < 60 && view.Rope()->PinataOffset().x > -0.3f; ++i) Do("wait 0.02");
    EXPECT_LT(view.Shadow().GetOffset().x, before - 40);
}

// Three kinds of prize fill two rows, at the scale for three. The popup comes in over the break in order: the
// prizes jump out at 0.7 s and Claim works 0.05 s a prize later; the header comes down from above from 1 s; the
// description pops up and the screen behind darkens from 1.5 s.
TEST_F(PinataBreaking, TheRewardPopupComesInOverTheBreakInItsOrder) {
    Join(5);
    auto data = std::make_shared<PinataRewardViewData>();
    data->GameRewards = Party().GetGameRewards(data->RewardCount);  // the first pinata's three
    data->State = Party().GetCurrentState();
    data->PinataParty = &Party();
    data->IsNewCanvas = true;
    Popups().ShowPinataPartyRewardPopup(false, std::move(data));
    const float opened = static_cast<float>(Game().FramesRun()) * Driver::FrameSeconds;
    const auto* view = Popups().GetNode().FindInChildren<PinataPartyRewardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RowCount(), 2);
    EXPECT_FLOAT_EQ(view->RewardItemSize(), std::lerp(1.5f, 0.8f, 2.0f / 7));
    // What first shows by then.
    std::vector<std::string> seen;
    const auto timeline = [&](float until) {
        const size_t before = seen.size();
        while (static_cast<float>(Game().FramesRun()) * Driver::FrameSeconds < until) {
            Game().StepFrames(1);
            for (const char* text : {"Pinata Broken!", "1 of 3 pinatas broken", "+100"})
                if (Shows(text) && std::ranges::find(seen, text) == seen.end()) seen.emplace_back(text);
            if (view->CanClaim() && std::ranges::find(seen, "claim") == seen.end()) seen.emplace_back("claim");
        }
        return std::vector(seen.begin() + static_cast<std::ptrdiff_t>(before), seen.end());
    };
    EXPECT_THAT(timeline(opened + 0.68f), testing::IsEmpty());
    EXPECT_THAT(timeline(opened + 0.9f), testing::ElementsAre("+100", "claim"));
    EXPECT_THAT(timeline(opened + 1.45f), testing::ElementsAre("Pinata Broken!"));
    EXPECT_THAT(timeline(opened + 1.7f), testing::ElementsAre("1 of 3 pinatas broken"));
    // Each prize has grown to the scale for three, in a slot as wide as it has grown.
    for (RewardView* prize : view->GetNode().FindAllInChildren<RewardView>()) {
        EXPECT_FLOAT_EQ(prize->GetNode().LocalScale().x, view->RewardItemSize());
        EXPECT_NEAR(prize->GetNode().Parent()->Find<Widget>()->GetSize().x,
                    prize->Widget::GetSize().x * view->RewardItemSize(), 0.5f);
    }
    Do("tap #claim\n wait 0.5");
    EXPECT_EQ(ActivePopup(), nullptr);
}

// The stage behind the popup is drawn at the screen's own size, multisampled, and covers the menu, so that neither
// the menu nor the ground below the stage is drawn.
TEST_F(PinataBreaking, TheStageIsDrawnPixelForPixelAndHidesTheMenuBelow) {
    Join(2);
    Open();
    const RenderTarget* picture = Popups().GetNewCamera().Target();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Screen::Size());
    EXPECT_TRUE(PaintCanvases());
}

// A window can take a tenth of a second over the popup's first frame, the time it waits before it hangs the rope, so
// that the rope comes while the popup has not yet grown from nothing. The stage must still be framed from where the
// popup comes to rest: the rope hangs where it does after a quick opening, not as a dot thousands of units away.
TEST_F(PinataBreaking, TheFirstOpeningAfterJoiningShowsThePinataEvenWhenItsFirstFrameIsSlow) {
    const auto hanging = [] {
        auto& view = static_cast<PinataPartyProgressView&>(*Popups().GetCurrentActivePopup());
        const Camera& camera = Popups().GetNewCamera();
        return std::pair(camera.WorldToScreen(view.Rope()->GetNode().Position()),
                         camera.WorldToScreen(view.Rope()->Body().GetNode().Position()));
    };
    Do("ads noload\n until scene MenuScene");
    Controllers().UserController->SetUserLevel(11);
    Party().Initialize();
    Party().SetTutorialShown();
    Do("wait 1.5\n until popup PinataJoinPopupView\n tap #join");
    while (!dynamic_cast<PinataPartyProgressView*>(Popups().GetCurrentActivePopup())) Game().StepFrames(1);
    Game().GetEngine().Step(0.12f);
    Do("wait 1.5");
    const auto [slowTop, slowPinata] = hanging();

    Do("restart\n ads noload\n until scene MenuScene\n wait 1.5");
    Popups().ClearPopupQueueAndStack();
    Popups().CloseActivePopupImmediate();
    Open();
    const auto [quickTop, quickPinata] = hanging();
    EXPECT_GT(quickTop.y - quickPinata.y, 0.2f * Screen::Height());
    EXPECT_LT(glm::distance(slowTop, quickTop), 0.02f * Screen::Height()) << slowTop.y << " " << quickTop.y;
    EXPECT_LT(glm::distance(slowPinata, quickPinata), 0.02f * Screen::Height()) << slowPinata.y << " " << quickPinata.y;
}

// The body moves 50 times a second and frames come 60 times: the pinata and its shadow must still move on in every
// frame of a swing, by steps that change smoothly, not stand still in one frame and jump in the next.
TEST_F(PinataBreaking, ThePinataAndItsShadowSwingEvenlyFromFrameToFrame) {
    Join(2);
    PinataRopeConfig::Shared().ForceDirection.x = 0.75f;
    PinataPartyProgressView& view = Open();
    const Rigidbody& body = view.Rope()->Body();
    const auto drawnX = [&] { return (body.DrawCorrection() * Vec4(body.GetNode().Position(), 1)).x; };
    Do("tap #pinata\n wait 0.1");
    std::vector<float> pinata, shadow;
    float lastPinata = drawnX(), lastShadow = view.Shadow().GetOffset().x;
    for (int frame = 0; frame < 12; ++frame) {
        Game().StepFrames(1);
        pinata.push_back(drawnX() - std::exchange(lastPinata, drawnX()));
        shadow.push_back(view.Shadow().GetOffset().x - std::exchange(lastShadow, view.Shadow().GetOffset().x));
    }
    for (const auto& [name, steps] : {std::pair("pinata", pinata), std::pair("shadow", shadow)}) {
        SCOPED_TRACE(fmt::format("{}: {}", name, fmt::join(steps, " ")));
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i] * steps[i - 1], 0) << "moving on the same way in frame " << i;
            EXPECT_LT(std::abs(steps[i] - steps[i - 1]), 0.25f * std::max(std::abs(steps[i - 1]), 1e-4f));
        }
    }
}

}  // namespace tandix

namespace tandix {

// The party's view takes no back key, also in break mode: the pinata hangs on, and the view stays.
TEST_F(PinataBreaking, TheBackKeyLeavesBreakModeAsItStands) {
    Join(7);
    PinataPartyProgressView& view = Open();
    ASSERT_FALSE(view.IsTutorialInProgress());
    Do("tap #break\n wait 1.6\n back\n wait 1");
    EXPECT_EQ(Popups().GetCurrentActivePopup(), &view);
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 0);
}

// The bar's sparks stand at the edge of its fill and show only while quick taps make it grow; a draining bar hides
// them.
TEST_F(PinataBreaking, TheBarsSparksFollowItsEdgeOnlyWhileItGrows) {
    Do("ads noload\n until scene MenuScene");
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Popups + 5, "Bar");
    auto& bar = static_cast<PinataBreakProgressBar&>(*canvas->Add(View<PinataBreakProgressBar>()));
    bar.SetBarState(true, false);
    EXPECT_FALSE(bar.IsEmitterPlaying());
    CountingBreak pinata;
    for (int i = 0; i < 4; ++i) {
        bar.StartFillingBar({&bar, [] {}}, &pinata);
        Do("wait 0.1");
    }
    ASSERT_GT(bar.Fill(), 0.2f);
    ASSERT_LT(bar.Fill(), 0.9f);
    EXPECT_TRUE(bar.Emitter().IsVisible());
    EXPECT_TRUE(bar.IsEmitterPlaying());
    constexpr float Width = 760;
    EXPECT_NEAR(bar.Emitter().GetOffset().x, -Width / 2 + bar.Fill() * Width, 1);
    Do("wait 0.25");
    EXPECT_FALSE(bar.Emitter().IsVisible());
    EXPECT_FALSE(bar.IsEmitterPlaying());
    EXPECT_EQ(pinata.breaks, 0);
}

// A blow of the broom brings the glitter of the break, and none of the paper that a plain tap knocks off.
TEST_F(PinataBreaking, TheBroomsBlowGlittersWithoutThePapersOfATap) {
    Join(5);
    PinataPartyProgressView& view = Open();
    Do("tap #break\n wait 1.6");
    ASSERT_TRUE(view.IsInBreakState());
    Node& body = *view.Rope()->GetRopeObject().FindNode("Body");
    Do("tap #pinata\n wait 0.05");
    EXPECT_TRUE(body.FindNode("Glitter")->Find<ParticleSystem>()->IsAlive());
    EXPECT_FALSE(body.FindNode("Hit")->Find<ParticleSystem>()->IsAlive());
}

// With the player's vibration switched off, neither a marker nor the claim of a prize buzzes.
TEST_F(PinataBreaking, TheVibrationSwitchSilencesTheMarkersAndTheClaim) {
    Join(5);
    Controllers().UserController->SetIsVibrationActive(false);
    PinataPartyProgressView& view = Open();
    Haptics::ClearHistory();
    Do("tap #pinata-marker-0\n wait 0.5\n tap #break\n wait 1.6");
    for (int i = 0; i < 20 && !Shows("Pinata Broken!"); ++i) Do(Try("tap #pinata") ? "wait 0.1" : "wait 0.2");
    ASSERT_TRUE(Shows("Pinata Broken!"));
    Do("wait 2\n tap #claim\n wait 0.5");
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 1);
    EXPECT_THAT(Haptics::History(), testing::IsEmpty());
    (void)view;
}

// The finish popup of a party that is no longer owed anything closes quietly, also without a support log.
TEST_F(PinataBreaking, TheFinishPopupClosesOutsideTheRewardStateWithoutASupportLog) {
    Join(2);
    Popups().ShowPinataPartyFinishPopup(Party().GetPinataPartyViewData());
    Do("until popup PinataFinishPopupView\n wait 0.5");
    SupportLogController* log = std::exchange(Controllers().SupportLogController, nullptr);
    Do("tap #continue");
    Controllers().SupportLogController = log;
    Do("wait 0.5");
    EXPECT_EQ(ActivePopup(), nullptr);
    EXPECT_EQ(Party().GetCurrentState(), LiveOpsStates::InProgress);
}

// The shadow lies at its resting height while the pinata hangs, and as the view zooms in to break it slides down to
// its height for breaking at an even pace.
TEST_F(PinataBreaking, ZoomingInSlidesTheShadowDownEvenly) {
    Join(5);
    PinataPartyProgressView& view = Open();
    const PinataRopeConfig& config = PinataRopeConfig::Shared();
    EXPECT_FLOAT_EQ(view.Shadow().GetOffset().y, config.DefaultShadowPos);
    Do("tap #break");
    std::vector<float> heights;
    for (int i = 0; i < 40; ++i) {
        Game().StepFrames(1);
        heights.push_back(view.Shadow().GetOffset().y);
    }
    EXPECT_FLOAT_EQ(heights.back(), config.BreakShadowPos);
    std::vector<float> steps;
    for (size_t i = 1; i < heights.size(); ++i)
        if (heights[i] != heights[i - 1]) steps.push_back(heights[i - 1] - heights[i]);
    ASSERT_GE(steps.size(), 4u);
    // Whole frames inside the slide move it alike; the first and the last may be cut by its start and end.
    const auto [fewest, most] = std::minmax_element(steps.begin() + 1, steps.end() - 1);
    EXPECT_LT(*most / *fewest, 1.05f) << fmt::format("{}", steps);
}

}  // namespace tandix
