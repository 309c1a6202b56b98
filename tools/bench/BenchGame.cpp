/*
 * Runs the real game through a driver and times its parts: loading a level, the fall of the items,
 * dragging one through the pile, the menu's logic and a save. LoadLevel or ShowLevel comes before
 * the fall and drag measurements, because they bring in the items and install the handlers that
 * time the fixed steps. Where frames are also shown, the display is paused around work that is
 * timed alone or that draws its own frames. Failed expectations throw FatalError.
 */
#include "bench/BenchGame.h"

#include "bench/ChatBench.h"

#include <cstdlib>

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "drive/Board.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Screen.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float ReleaseSeconds = 0.25f;
constexpr int FallSteps = 50;
constexpr int DragFrames = 240;
constexpr int WarmUpFrames = 10;
constexpr int MenuFrames = 600;      // ten seconds of countdowns
constexpr int EveryEventLevel = 60;  // past the highest level any event of the shipped configuration asks for  //
                                     // shaders and textures reach the GL in these

int ItemCount() {
    // Zero while no board exists, so the waits for items can ask from the moment the scene starts
    // to load.
    const PairMatchController* board = FindBoard();
    return board ? static_cast<int>(board->GetInstantiatedPairMatchItemList().size()) : 0;
}

// Needs a board with at least one item, since the result of the search is dereferenced unchecked.
PairMatchItem& TopItem() {
    return **std::ranges::max_element(FindBoard()->GetInstantiatedPairMatchItemList(), {},
                                      [](const PairMatchItem* item) { return item->Position().y; });
}

}  // namespace

BenchGame::BenchGame() {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    // Replaces the X's inside the string itself, so the pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    _folder = pattern;
    _driver.emplace(DriverOptions{.engine = {.dataFolder = _folder}});
}

BenchGame::~BenchGame() {
    // Order matters: the display was built on the driver and goes first, and the folder is removed
    // once the engine that keeps its data there is gone.
    _shown.reset();
    _driver.reset();
    std::filesystem::remove_all(_folder);
}

void BenchGame::DrawFirstFrame() {
    // Paused so that the frame is drawn once, by the explicit call below.
    if (_shown) _shown->Pause();
    _driver->StepFrames();
    Global<Renderer>().DrawFrame();
    if (_shown) _shown->Resume();
}

void BenchGame::ReachMenu() {
    if (!_shown) _shown.emplace(*_driver);  // from here on every frame is drawn, as in the window
    _driver->Do("home");
}

// Returns the milliseconds from the request for the scene until the first items exist. The checks
// and the handlers that follow are outside that time.
double BenchGame::LoadLevel(int level, int items) {
    _driver->Do(fmt::format("give level {}", level));
    if (_shown) _shown->Pause();  // the load is timed alone
    const Stopwatch watch;
    Controllers().SceneLoadingController->OpenScene("GameplayScene", false);
    _driver->WaitUntil("the items", [] { return ItemCount() > 0; });
    const double milliseconds = watch.Milliseconds();
    if (ItemCount() < items) throw FatalError(fmt::format("Level {} has {} items, not {}", level, ItemCount(), items));

    TimeFixedSteps();
    if (!_shown) _shown.emplace(*_driver);
    _shown->Resume();
    _shown->Count();
    return milliseconds;
}

void BenchGame::ShowLevel(int level, int items) {
    _driver->Do(fmt::format("give level {}", level));
    if (!_shown) _shown.emplace(*_driver);
    SceneLoadingController& scenes = *Controllers().SceneLoadingController;
    scenes.OpenScene("GameplayScene", true);
    _driver->WaitUntil("the items", [] { return ItemCount() > 0; });
    if (ItemCount() < items) throw FatalError(fmt::format("Level {} has {} items, not {}", level, ItemCount(), items));
    _driver->WaitUntil("the curtain to lift", [&] { return scenes.CurtainAlpha() < 1; });
    _shown->Count();
    TimeFixedSteps();
}

// Added after the engine's own handlers, these two enclose the frame's fixed steps.
void BenchGame::TimeFixedSteps() {
    // Restarts the watch at input. If a frame holds several fixed steps, each end overwrites the
    // figure with the time since input, so the last one covers them all.
    Application::Frame().OnInput.Add(this, [this] { _sinceStepsBegan = {}; });
    Application::Frame().OnFixedStep.Add(this, [this] { _fixedStepMilliseconds = _sinceStepsBegan.Milliseconds(); });
}

// A median of 50 frames per second means 20 ms, and the ratio is taken to that. Gives 0 when
// nothing is shown or no positive median exists.
double BenchGame::SlowestFrameRatio(const Drag& drag) const {
    Samples framesPerSecond = drag.framesPerSecond;
    const double median = framesPerSecond.Median();
    return _shown && median > 0 ? _shown->RatioTo(1000 / median) : 0;
}

double BenchGame::StepFrame(float seconds) {
    // Cleared first, as a frame without a fixed step would otherwise subtract the previous frame's
    // time. Of 9 ms with 6 in fixed steps, 3 are returned.
    _fixedStepMilliseconds = 0;
    const Stopwatch watch;
    _driver->GetEngine().Step(seconds);
    return watch.Milliseconds() - _fixedStepMilliseconds;
}

BenchGame::Fall BenchGame::MeasureFall() {
    _driver->Wait(ReleaseSeconds);
    Fall fall;
    for (int step = 0; step < FallSteps; ++step) {
        const Stopwatch frame;
        // Advances by the length of one fixed step, so a sample stands for one step rather than a
        // varying number. The returned logic time is not needed here.
        StepFrame(Time::FixedDelta);
        fall.whole.Add(_fixedStepMilliseconds);
        fall.bulletAlone.Add(Global<Physics>().LastStepTime().bulletAlone);
        if (!_shown) continue;
        Global<Renderer>().DrawFrame();
        _shown->Add(frame.Milliseconds());
    }
    return fall;
}

// Drags the topmost item in a circle and hands each frame to the callback after its logic has run.
// The callback does the drawing or measuring; its last argument is false during warm-up.
void BenchGame::Stir(const std::function<void(const Stopwatch& sinceFrameBegan, double logic, bool counts)>& frame) {
    _driver->Do("play");
    _driver->Wait(3);
    if (!PickUp(*_driver, TopItem())) throw FatalError("No item could be picked up");

    if (_shown) _shown->Pause();  // the frames below are drawn by `frame`
    float frameSeconds = Driver::FrameSeconds;
    for (int index = -WarmUpFrames; index < DragFrames; ++index) {
        // Half a turn per second of real time, so the finger's speed does not depend on the frame
        // rate. The radius is 0.3 of the screen's width.
        const float angle = static_cast<float>(Time::RealNow()) * Pi;
        const Vec2 onCircle = Vec2(std::cos(angle), std::sin(angle)) * Screen::Size().x * 0.3f;
        Input::PushTouch(TouchPhase::Moved, Screen::Size() * Vec2(0.5f, 0.55f) + onCircle);

        const Stopwatch watch;
        frame(watch, StepFrame(frameSeconds), index >= 0);
        // The next step lasts as long as this frame really took, callback included, but no less
        // than the driver's frame. A 40 ms frame is thus followed by a 0.04 second step, and slow
        // frames bring the extra physics they would cause in play.
        frameSeconds = std::max(static_cast<float>(watch.Milliseconds() / 1000), Driver::FrameSeconds);
    }
    if (_shown) _shown->Resume();
}

BenchGame::Drag BenchGame::MeasureDrag() {
    Drag drag;
    Stir([&](const Stopwatch& sinceFrameBegan, double logic, bool counts) {
        Global<Renderer>().DrawFrame();
        // The display gets the warm-up frames as well; the samples below leave them out.
        if (_shown) _shown->Add(sinceFrameBegan.Milliseconds());
        if (!counts) return;
        drag.framesPerSecond.Add(1000 / sinceFrameBegan.Milliseconds());
        drag.logicMilliseconds.Add(logic);
        drag.drawCalls.Add(Global<Renderer>().DrawCalls());
    });
    return drag;
}

DrawPass BenchGame::MeasureDrawPass() {
    _shown.reset();  // its frames paint the main pass alone, and the driver's are no longer drawn
    DrawPassMeter meter;
    // Warm-up results are collected apart and dropped, so they do not weigh on the returned pass.
    DrawPass pass, warmUp;
    Stir([&](const Stopwatch&, double, bool counts) {
        const Camera* camera = Camera::Main();
        if (!camera) throw FatalError("The level has no camera that fills the screen");
        meter.Measure(*camera, counts ? pass : warmUp);
    });
    return pass;
}

void BenchGame::ShowEveryEvent() {
    _driver->Do(fmt::format("give level {}", EveryEventLevel));
    _driver->Do("restart");  // the menu lays its bars out as it starts
    _driver->Do("home");
    _driver->Wait(8);  // the bars ask the backend, and their countdowns begin
    _driver->Do("home");
}

void BenchGame::ShowEveryEventAndOpenChat(int messages) {
    ShowEveryEvent();
    FoundTeamAndOpenChat(*_driver, messages);
}

Samples BenchGame::MeasureMenuLogic() {
    ShowEveryEvent();
    Samples frames;
    for (int frame = -WarmUpFrames; frame < MenuFrames; ++frame) {
        const Stopwatch watch;
        // Steps the engine directly, so unlike StepFrame the samples include the fixed steps.
        _driver->GetEngine().Step(Driver::FrameSeconds);
        if (frame >= 0) frames.Add(watch.Milliseconds());
    }
    return frames;
}

double BenchGame::MeasureForcedSave() {
    const Stopwatch watch;
    UserController& player = *Controllers().UserController;
    // Changes the player's record so that there is something to save. The time covers this change
    // and the whole next frame; the five frames after it are not counted.
    player.SetGold(player.GetGold() + 1);
    StepFrame(Driver::FrameSeconds);
    const double milliseconds = watch.Milliseconds();
    _driver->StepFrames(5);
    return milliseconds;
}

}  // namespace tandix
