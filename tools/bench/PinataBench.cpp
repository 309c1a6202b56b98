#include "bench/PinataBench.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "bench/Samples.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "drive/Driver.h"
#include "drive/Observe.h"
#include "events/pinata/PinataPartySystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Global.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int64_t InAWindow = 1767680156 + 3600;  // an hour into the shipped configuration's window
constexpr Vec2 Pinata{270, 385};                  // pixels: the middle of the hanging pinata
constexpr int SwingFrames = 240;
constexpr int FramesBetweenPushes = 20;
constexpr int FramesBetweenHits = 6;
constexpr int MostBreakFrames = 600;

struct FrameTimes {
    Samples all, logic;
    double slowest = 0;

    void Add(std::pair<double, double> frame) {
        all.Add(frame.first);
        logic.Add(frame.second);
        slowest = std::max(slowest, frame.first);
    }
};

bool RewardShows() {
    return IsTextShown("Pinata Broken!");
}

/// One frame stepped and drawn, with a touch on the pinata that begins or ends in it: milliseconds of the whole frame
/// and of its logic alone (physics, tweens, widgets), which is what the device's GPU does not take over.
std::pair<double, double> Frame(Driver& driver, int frame, int every) {
    const Stopwatch watch;
    if (frame % every == 0) driver.Touch(TouchPhase::Began, Pinata);
    if (frame % every == 1) driver.Touch(TouchPhase::Ended, Pinata);
    driver.StepFrames();
    const double logic = watch.Milliseconds();
    Global<Renderer>().DrawFrame();
    return {watch.Milliseconds(), logic};
}

}  // namespace

void MeasurePinata(json::Value& report) {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    const std::filesystem::path folder = pattern;
    FrameTimes swing, hits, menu;
    int breakFrames = 0;
    {
        Driver driver(DriverOptions{.engine = {.dataFolder = folder, .virtualNow = InAWindow}});
        driver.Do("ads noload");
        driver.Do("until scene MenuScene");
        PinataPartySystem& party = *Controllers().PinataParty;
        Controllers().UserController->SetUserLevel(11);
        party.Initialize();
        party.SetTutorialShown();
        driver.Do("wait 1.5");
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
        driver.Do("wait 0.5");
        // The main page, drawn the same way, as the yardstick of this machine's drawing.
        for (int frame = 0; frame < SwingFrames; ++frame) menu.Add(Frame(driver, 2, FramesBetweenPushes));
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
        EventManager::DoFirePinataJoinEvent();
        party.AddCandies(5);
        driver.Do("until popup PinataPartyProgressView");
        driver.Do("wait 2");

        for (int frame = 0; frame < SwingFrames; ++frame) swing.Add(Frame(driver, frame, FramesBetweenPushes));
        driver.Do("tap #break");
        driver.Do("wait 1.6");
        for (; breakFrames < MostBreakFrames && !RewardShows(); ++breakFrames)
            hits.Add(Frame(driver, breakFrames, FramesBetweenHits));
        if (!RewardShows()) throw FatalError("The pinata never broke");
    }
    std::filesystem::remove_all(folder);
    report.Set("pinata_swing_ms", swing.all.Median())
        .Set("pinata_swing_logic_ms", swing.logic.Median())
        .Set("pinata_swing_slowest_ms", std::round(swing.slowest * 1000) / 1000)
        .Set("pinata_break_ms", hits.all.Median())
        .Set("pinata_break_logic_ms", hits.logic.Median())
        .Set("pinata_break_slowest_ms", std::round(hits.slowest * 1000) / 1000)
        .Set("pinata_break_frames", breakFrames)
        .Set("pinata_menu_ms", menu.all.Median());
}

}  // namespace tandix
