#include "bench/PinataBench.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "bench/Samples.h"
#include "bench/ShownFrames.h"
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

    void Add(std::pair<double, double> frame) {
        all.Add(frame.first);
        logic.Add(frame.second);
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
    double swingSlowest = 0, hitsSlowest = 0, swingRatio = 0, hitsRatio = 0;
    int breakFrames = 0;
    {
        Driver driver(DriverOptions{.engine = {.dataFolder = folder, .virtualNow = InAWindow}});
        ShownFrames shown(driver);  // every frame drawn, as in the window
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
        shown.Pause();
        for (int frame = 0; frame < SwingFrames; ++frame) menu.Add(Frame(driver, 2, FramesBetweenPushes));
        shown.Resume();
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();

        // The party's page opens on the join: its first frames count.
        shown.Count();
        EventManager::DoFirePinataJoinEvent();
        party.AddCandies(5);
        driver.Do("until popup PinataPartyProgressView");
        driver.Do("wait 2");
        shown.Pause();
        for (int frame = 0; frame < SwingFrames; ++frame) {
            const std::pair<double, double> times = Frame(driver, frame, FramesBetweenPushes);
            swing.Add(times);
            shown.Add(times.first);
        }
        swingSlowest = shown.Slowest();
        swingRatio = shown.RatioTo(swing.all.Median());

        shown.Resume();
        shown.Count();
        driver.Do("tap #break");
        driver.Do("wait 1.6");
        shown.Pause();
        for (; breakFrames < MostBreakFrames && !RewardShows(); ++breakFrames) {
            const std::pair<double, double> times = Frame(driver, breakFrames, FramesBetweenHits);
            hits.Add(times);
            shown.Add(times.first);
        }
        if (!RewardShows()) throw FatalError("The pinata never broke");
        hitsSlowest = shown.Slowest();
        hitsRatio = shown.RatioTo(hits.all.Median());
    }
    std::filesystem::remove_all(folder);
    report.Set("pinata_swing_ms", swing.all.Median())
        .Set("pinata_swing_logic_ms", swing.logic.Median())
        .Set("pinata_swing_slowest_ms", swingSlowest)
        .Set("pinata_swing_slowest_ratio", swingRatio)
        .Set("pinata_break_ms", hits.all.Median())
        .Set("pinata_break_logic_ms", hits.logic.Median())
        .Set("pinata_break_slowest_ms", hitsSlowest)
        .Set("pinata_break_slowest_ratio", hitsRatio)
        .Set("pinata_break_frames", breakFrames)
        .Set("pinata_menu_ms", menu.all.Median());
}

}  // namespace tandix
