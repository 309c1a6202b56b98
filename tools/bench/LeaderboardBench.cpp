/*
 * Runs the same visit to the leaderboard page in two worlds that differ in their number of
 * simulated players, and reports the times and their ratios. MeasureWorld starts a driver on a
 * fresh data folder, opens the page once, times repeated fetches, then times drawn frames while a
 * touch drags the list. The slowest frame is kept from just before the tab is tapped, so it covers
 * the opening, the fetches and the drag.
 */
#include "bench/LeaderboardBench.h"

#include <algorithm>
#include <filesystem>

#include "bench/Samples.h"
#include "bench/ShownFrames.h"
#include "core/ControllerManager.h"
#include "drive/Driver.h"
#include "platform/json/Json.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Global.h"
#include "platform/storage/Files.h"
#include "ranking/leaderboard/RankingController.h"

namespace tandix {
namespace {

constexpr int FewPlayers = 100;
constexpr int ManyPlayers = 10'000;
constexpr int Fetches = 7;
constexpr int DragFrames = 90;

struct Measured {
    double answerMilliseconds = 0;
    double dragFrameMilliseconds = 0;
    double slowestRatio = 0;  // of every frame from the page's opening
};

// A new player at level 40 in a world of that many simulated players, with the page open once.
Measured MeasureWorld(int simulatedPlayers) {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    const std::filesystem::path folder = pattern;
    Files::Replace((folder / "settings.json").string(),
                   json::Write(json::Value::Object({{"localRankingPlayers", simulatedPlayers}})));
    Measured measured;
    {
        // This scope ends the driver before its folder is removed. The ShownFrames is declared
        // after the driver and so goes first, as its destructor still calls the driver.
        Driver driver(DriverOptions{.engine = {.dataFolder = folder}});
        ShownFrames shown(driver);  // every frame drawn, as in the window
        driver.Do("until scene MenuScene");
        driver.Do("give level 40");
        driver.Do("wait 2");
        driver.Do("home");  // past what the menu brings on arrival
        shown.Count();
        driver.Do("tap #tab-leaderboard");
        driver.Do("until text World");  // the world is made on the first request, which is not measured
        driver.Do("wait 1");

        Samples answers;
        for (int i = 0; i < Fetches; ++i) {
            bool isAnswered = false;
            const Stopwatch watch;
            Controllers().RankingController->GetAllLeaderboards(
                {Unowned, [&](ReturnCodes, const auto*, const auto*, const auto*) { isAnswered = true; }});
            // The wait runs frames that are also drawn, so an answer's time includes them.
            driver.WaitUntil("the leaderboards", [&] { return isAnswered; });
            answers.Add(watch.Milliseconds());
        }
        measured.answerMilliseconds = answers.Median();

        Samples frames;
        shown.Pause();
        driver.Touch(TouchPhase::Began, {270, 800});
        for (int frame = 0; frame < DragFrames; ++frame) {
            const Stopwatch watch;
            // Moves from 800 towards 300 and jumps back every 30 frames, so 90 frames make three
            // sweeps: frame 15 is at 550, frame 29 near 317, frame 30 at 800 again.
            const float y = 800.0f - 500.0f * static_cast<float>(frame % 30) / 30.0f;
            driver.Touch(TouchPhase::Moved, {270, y});
            driver.StepFrames();
            Global<Renderer>().DrawFrame();
            frames.Add(watch.Milliseconds());
            shown.Add(watch.Milliseconds());
        }
        driver.Touch(TouchPhase::Ended, {270, 300});
        measured.dragFrameMilliseconds = frames.Median();
        // The slowest frame since the tap against the drag's median: 40 ms against 16 ms gives
        // 2.5.
        measured.slowestRatio = shown.RatioTo(measured.dragFrameMilliseconds);
    }
    std::filesystem::remove_all(folder);
    return measured;
}

double Ratio(double many, double few) {
    // Median gives 0 without samples, and the ratio is then 0 instead of a division by zero. 13.2
    // against 12 gives 1.1.
    return few > 0 ? std::round(many / few * 1000) / 1000 : 0;
}

}  // namespace

void MeasureLeaderboard(json::Value& report) {
    const Measured few = MeasureWorld(FewPlayers);
    const Measured many = MeasureWorld(ManyPlayers);
    report.Set("leaderboard_answer_ms_100", few.answerMilliseconds)
        .Set("leaderboard_answer_ms_10000", many.answerMilliseconds)
        .Set("leaderboard_answer_ratio", Ratio(many.answerMilliseconds, few.answerMilliseconds))
        .Set("leaderboard_drag_ms_100", few.dragFrameMilliseconds)
        .Set("leaderboard_drag_ms_10000", many.dragFrameMilliseconds)
        .Set("leaderboard_drag_ratio", Ratio(many.dragFrameMilliseconds, few.dragFrameMilliseconds))
        .Set("leaderboard_slowest_ratio_100", few.slowestRatio)
        .Set("leaderboard_slowest_ratio_10000", many.slowestRatio);
    // The page as a whole: the worse of its answer and its drag.
    report.Set("ranking_ratio", std::max(Ratio(many.answerMilliseconds, few.answerMilliseconds),
                                         Ratio(many.dragFrameMilliseconds, few.dragFrameMilliseconds)));
}

}  // namespace tandix
