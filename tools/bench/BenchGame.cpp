#include "bench/BenchGame.h"

#include <cstdlib>

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "drive/Board.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Screen.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float ReleaseSeconds = 0.25f;
constexpr int FallSteps = 50;
constexpr int DragFrames = 240;
constexpr int WarmUpFrames = 10;  // shaders and textures reach the GL in these

int ItemCount() {
    const PairMatchController* board = FindBoard();
    return board ? static_cast<int>(board->GetInstantiatedPairMatchItemList().size()) : 0;
}

PairMatchItem& TopItem() {
    return **std::ranges::max_element(FindBoard()->GetInstantiatedPairMatchItemList(), {},
                                      [](const PairMatchItem* item) { return item->Position().y; });
}

}  // namespace

BenchGame::BenchGame() {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    _folder = pattern;
    _driver.emplace(DriverOptions{.engine = {.dataFolder = _folder}});
}

BenchGame::~BenchGame() {
    _driver.reset();
    std::filesystem::remove_all(_folder);
}

void BenchGame::DrawFirstFrame() {
    _driver->StepFrames();
    Global<Renderer>().DrawFrame();
}

void BenchGame::ReachMenu() {
    _driver->Do("home");
}

double BenchGame::LoadLevel(int level, int items) {
    _driver->Do(fmt::format("give level {}", level));
    const Stopwatch watch;
    Controllers().SceneLoadingController->OpenScene("GameplayScene", false);
    _driver->WaitUntil("the items", [] { return ItemCount() > 0; });
    const double milliseconds = watch.Milliseconds();
    if (ItemCount() != items) throw FatalError(fmt::format("Level {} has {} items, not {}", level, ItemCount(), items));

    // Added after the engine's own handlers, these two enclose the frame's fixed steps.
    Application::Frame().OnInput.Add(this, [this] { _sinceStepsBegan = {}; });
    Application::Frame().OnFixedStep.Add(this, [this] { _fixedStepMilliseconds = _sinceStepsBegan.Milliseconds(); });
    return milliseconds;
}

double BenchGame::StepFrame(float seconds) {
    _fixedStepMilliseconds = 0;
    const Stopwatch watch;
    _driver->GetEngine().Step(seconds);
    return watch.Milliseconds() - _fixedStepMilliseconds;
}

BenchGame::Fall BenchGame::MeasureFall() {
    _driver->Wait(ReleaseSeconds);
    Fall fall;
    for (int step = 0; step < FallSteps; ++step) {
        StepFrame(Time::FixedDelta);
        fall.whole.Add(_fixedStepMilliseconds);
        fall.bulletAlone.Add(Global<Physics>().LastStepTime().bulletAlone);
    }
    return fall;
}

BenchGame::Drag BenchGame::MeasureDrag() {
    _driver->Do("play");
    _driver->Wait(3);
    if (!PickUp(*_driver, TopItem())) throw FatalError("No item could be picked up");

    Drag drag;
    float frameSeconds = Driver::FrameSeconds;
    for (int frame = -WarmUpFrames; frame < DragFrames; ++frame) {
        const float angle = static_cast<float>(Time::RealNow()) * Pi;
        const Vec2 onCircle = Vec2(std::cos(angle), std::sin(angle)) * Screen::Size().x * 0.3f;
        Input::PushTouch(TouchPhase::Moved, Screen::Size() * Vec2(0.5f, 0.55f) + onCircle);

        const Stopwatch watch;
        const double logic = StepFrame(frameSeconds);
        Global<Renderer>().DrawFrame();
        const double milliseconds = watch.Milliseconds();
        frameSeconds = std::max(static_cast<float>(milliseconds / 1000), Driver::FrameSeconds);
        if (frame < 0) continue;
        drag.framesPerSecond.Add(1000 / milliseconds);
        drag.logicMilliseconds.Add(logic);
        drag.drawCalls.Add(Global<Renderer>().DrawCalls());
    }
    return drag;
}

double BenchGame::MeasureForcedSave() {
    const Stopwatch watch;
    UserController& player = *Controllers().UserController;
    player.SetGold(player.GetGold() + 1);
    StepFrame(Driver::FrameSeconds);
    const double milliseconds = watch.Milliseconds();
    _driver->StepFrames(5);
    return milliseconds;
}

}  // namespace tandix
