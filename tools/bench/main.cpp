// tandix-bench: prints one JSON object of medians, at 540x960. Run it on a quiet machine; see docs/performance.md.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>

#include "bench/BenchGame.h"
#include "bench/ChatBench.h"
#include "bench/ChatLoadBench.h"
#include "bench/LeaderboardBench.h"
#include "bench/PassBench.h"
#include "bench/PinataBench.h"

namespace tandix {
namespace {

constexpr const char* FirstFrameOption = "--first-frame";
constexpr const char* LeaderboardOption = "--leaderboard";
constexpr const char* ChatOption = "--chat";
constexpr const char* ChatLoadOption = "--chat-load";
constexpr const char* PassOption = "--pass";
constexpr const char* MemoryOption = "--memory";
constexpr const char* PinataOption = "--pinata";
constexpr const char* LevelsOption = "--levels";
constexpr int Starts = 5;
constexpr int Saves = 50;
constexpr int ChatTexts = 100;

// The high-water mark of this program's own memory. Not getrusage: its peak outlives an exec, so a child started from
// a large parent would report the parent's.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::round(std::stod(line.substr(6)) / 1024);
    }
    throw FatalError("The memory's high-water mark cannot be read");
}

void MeasureLevels(json::Value& report) {
    {
        BenchGame game;
        game.ReachMenu();
        game.DrawFirstFrame();
        game.ShowLevel(10, 288);
        BenchGame::Fall fall = game.MeasureFall();
        BenchGame::Drag drag = game.MeasureDrag();
        report.Set("step_ms", fall.whole.Median()).Set("bare_step_ms", fall.bulletAlone.Median());
        report.Set("logic_ms", drag.logicMilliseconds.Median()).Set("draw_calls", RoundToInt(drag.drawCalls.Median()));
        report.Set("fps_288", drag.framesPerSecond.Median());
        report.Set("level_slowest_ratio_288", game.SlowestFrameRatio(drag));
        DrawPass pass = game.MeasureDrawPass();
        report.Set("draw_ms", pass.painted.Median()).Set("bare_draw_ms", pass.bare.Median());
    }
    BenchGame game;
    game.ReachMenu();
    game.ShowLevel(2, 144);
    BenchGame::Drag drag = game.MeasureDrag();
    report.Set("fps_144", drag.framesPerSecond.Median()).Set("level_slowest_ratio_144", game.SlowestFrameRatio(drag));
}

/// The peak of a process in which a player with every event running and the team chat open with a hundred texts plays
/// level 10.
double MeasurePeakMemory() {
    BenchGame game;
    game.ReachMenu();
    game.ShowEveryEventAndOpenChat(ChatTexts);
    game.LoadLevel(10, 288);
    game.MeasureDrag();
    return PeakMegabytes();
}

/// The same in a process of its own, so that the peak holds only the game: not the bench's other games, nor the copies
/// of the meshes that its bare drawing loop keeps.
double MeasurePeakMemoryApart() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    FILE* child = popen(fmt::format("exec \"{}\" {}", self, MemoryOption).c_str(), "r");
    if (!child) throw FatalError("The memory run could not be started");
    std::string output;
    for (int c = std::fgetc(child); c != EOF; c = std::fgetc(child)) output.push_back(static_cast<char>(c));
    const int status = pclose(child);
    const std::optional<json::Value> answer = json::Parse(output);
    if (status != 0 || !answer) throw FatalError("The memory run failed");
    return (*answer)["rss_mb"].AsDouble();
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
    // Each of these options takes its measurement alone.
    const std::pair<const char*, void (*)(json::Value&)> alone[] = {
        {LeaderboardOption, MeasureLeaderboard},
        {ChatOption, MeasureChat},
        {ChatLoadOption, MeasureChatLoad},
        {PinataOption, MeasurePinata},
        {LevelsOption, MeasureLevels},
        {PassOption, MeasurePass},
        {MemoryOption, [](json::Value& report) { report.Set("rss_mb", MeasurePeakMemory()); }},
    };
    for (const auto& [option, measure] : alone) {
        if (words != std::vector<std::string>{option}) continue;
        json::Value report = json::Value::Object();
        measure(report);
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
    report.Set("rss_mb", MeasurePeakMemoryApart());
    report.Set("level_load_ms", MeasureLevelLoad()).Set("first_frame_ms", MeasureFirstFrame());
    report.Set("save_ms", MeasureSave()).Set("menu_logic_ms", MeasureMenuLogic());
    MeasureLeaderboard(report);
    MeasureChat(report);
    MeasureChatLoad(report);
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
