// tandix-bench: prints one JSON object of medians, at 540x960. Run it on a quiet machine; see docs/performance.md.

#include <sys/resource.h>
#include <cstdio>
#include <iostream>

#include "bench/BenchGame.h"
#include "bench/ChatBench.h"
#include "bench/LeaderboardBench.h"
#include "bench/PassBench.h"
#include "bench/PinataBench.h"

namespace tandix {
namespace {

constexpr const char* FirstFrameOption = "--first-frame";
constexpr const char* LeaderboardOption = "--leaderboard";  // that measurement alone
constexpr const char* ChatOption = "--chat";                // that measurement alone
constexpr const char* PassOption = "--pass";                // that measurement alone
constexpr const char* MemoryOption = "--memory";            // that measurement alone
constexpr const char* PinataOption = "--pinata";            // that measurement alone
constexpr int Starts = 5;
constexpr int Saves = 50;
constexpr int ChatTexts = 100;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureLevels(json::Value& report) {
    {
        BenchGame game;
        game.ReachMenu();
        game.DrawFirstFrame();
        game.LoadLevel(10, 288);
        BenchGame::Fall fall = game.MeasureFall();
        BenchGame::Drag drag = game.MeasureDrag();
        report.Set("step_ms", fall.whole.Median()).Set("bare_step_ms", fall.bulletAlone.Median());
        report.Set("logic_ms", drag.logicMilliseconds.Median()).Set("draw_calls", RoundToInt(drag.drawCalls.Median()));
        report.Set("fps_288", drag.framesPerSecond.Median());
        DrawPass pass = game.MeasureDrawPass();
        report.Set("draw_ms", pass.painted.Median()).Set("bare_draw_ms", pass.bare.Median());
    }
    BenchGame game;
    game.ReachMenu();
    game.LoadLevel(2, 144);
    report.Set("fps_144", game.MeasureDrag().framesPerSecond.Median());
}

/// The peak of this process so far and of level 10 played by a player with every event running and the team chat open
/// with a hundred texts: measured before anything larger runs.
double MeasurePeakMemory() {
    BenchGame game;
    game.ReachMenu();
    game.ShowEveryEventAndOpenChat(ChatTexts);
    game.LoadLevel(10, 288);
    game.MeasureDrag();
    return PeakMegabytes();
}

double MeasureLevelLoad() {
    Samples loads;
    for (int i = 0; i < Starts; ++i) {
        BenchGame game;
        game.ReachMenu();
        loads.Add(game.LoadLevel(10, 288));
    }
    return loads.Median();
}

double MeasureMenuLogic() {
    BenchGame game;
    game.ReachMenu();
    return game.MeasureMenuLogic().Median();
}

double MeasureSave() {
    BenchGame game;
    game.ReachMenu();
    Samples saves;
    for (int i = 0; i < Saves; ++i) saves.Add(game.MeasureForcedSave());
    return saves.Median();
}

/// Starts this program anew, so that loading it and its libraries counts too.
double MeasureFirstFrame() {
    setenv("TANDIX_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    Samples starts;
    for (int i = 0; i < Starts; ++i) {
        const Stopwatch watch;
        FILE* child = popen(fmt::format("exec \"$TANDIX_BENCH\" {}", FirstFrameOption).c_str(), "r");
        if (!child || std::fgetc(child) == EOF) throw FatalError("The first frame was never drawn");
        starts.Add(watch.Milliseconds());
        pclose(child);
    }
    return starts.Median();
}

void Main(const std::vector<std::string>& words) {
    if (words == std::vector<std::string>{LeaderboardOption}) {
        json::Value report = json::Value::Object();
        MeasureLeaderboard(report);
        std::cout << json::Write(report) << '\n';
        return;
    }
    if (words == std::vector<std::string>{ChatOption}) {
        json::Value report = json::Value::Object();
        MeasureChat(report);
        std::cout << json::Write(report) << '\n';
        return;
    }
    if (words == std::vector<std::string>{PinataOption}) {
        json::Value report = json::Value::Object();
        MeasurePinata(report);
        std::cout << json::Write(report) << '\n';
        return;
    }
    if (words == std::vector<std::string>{PassOption}) {
        json::Value report = json::Value::Object();
        MeasurePass(report);
        std::cout << json::Write(report) << '\n';
        return;
    }
    if (words == std::vector<std::string>{MemoryOption}) {
        json::Value report = json::Value::Object();
        report.Set("rss_mb", MeasurePeakMemory());
        std::cout << json::Write(report) << '\n';
        return;
    }
    if (words == std::vector<std::string>{FirstFrameOption}) {
        BenchGame game;
        game.DrawFirstFrame();
        std::cout << std::endl;
        return;
    }
    json::Value report = json::Value::Object();
    MeasureLevels(report);
    report.Set("rss_mb", MeasurePeakMemory());
    report.Set("level_load_ms", MeasureLevelLoad()).Set("first_frame_ms", MeasureFirstFrame());
    report.Set("save_ms", MeasureSave()).Set("menu_logic_ms", MeasureMenuLogic());
    MeasureLeaderboard(report);
    MeasureChat(report);
    MeasurePinata(report);
    MeasurePass(report);
    std::cout << json::Write(report) << '\n';
}

}  // namespace
}  // namespace tandix

int main(int argc, char** argv) {
    try {
        tandix::Main({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
