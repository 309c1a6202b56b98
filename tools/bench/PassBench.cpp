#include "bench/PassBench.h"

#include <sys/resource.h>
#include <filesystem>

#include <fmt/format.h>

#include "bench/Samples.h"
#include "bench/ShownFrames.h"
#include "core/ControllerManager.h"
#include "drive/Driver.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassPopup.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Global.h"
#include "player/sync/SyncController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int JoinLevel = 21;     // the shipped minimum level
constexpr int LevelsPlayed = 30;  // since the last visit: tiers 2 to 12 are replayed
constexpr int MostFrames = 3600;  // a minute; the replay takes about half of it
constexpr int WarmUpFrames = 5;
constexpr int MenuFrames = 240;

struct Opening {
    Samples logic, frame;
    double slowestRatio = 0;  // of every frame from the moment the popup is asked for
    double cpuPerFrame = 0;   // milliseconds of every thread of the process, the software renderer's included
};

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

BattlePassPopup* OpenPass() {
    return dynamic_cast<BattlePassPopup*>(Popups().GetCurrentActivePopup());
}

// From the popup's first frame to the end of its opening, every frame drawn.
Opening MeasureOpening(Driver& driver, ShownFrames& shown, bool withUnlock) {
    shown.Count();
    Controllers().BattlePassController->ShowBattlePassPopup(withUnlock);
    driver.WaitUntil("the popup", [] { return OpenPass() != nullptr; });
    shown.Pause();
    Opening opening;
    double cpuAtStart = 0;
    int counted = 0;
    for (int frame = -WarmUpFrames; frame < MostFrames; ++frame) {
        if (frame == 0) cpuAtStart = CpuMilliseconds();
        const BattlePassPopup* popup = OpenPass();
        if (!popup) throw FatalError("The pass's popup closed while it was measured");
        if (frame >= 0 && popup->IsOpeningDone()) break;
        const Stopwatch whole;
        driver.StepFrames();
        const double logic = whole.Milliseconds();
        Global<Renderer>().DrawFrame();
        shown.Add(whole.Milliseconds());
        if (frame < 0) continue;
        opening.logic.Add(logic);
        opening.frame.Add(whole.Milliseconds());
        ++counted;
    }
    opening.cpuPerFrame = counted > 0 ? (CpuMilliseconds() - cpuAtStart) / counted : 0;
    opening.slowestRatio = shown.RatioTo(opening.frame.Median());
    if (!OpenPass() || !OpenPass()->IsOpeningDone()) throw FatalError("The pass's opening did not end");
    shown.Resume();
    driver.Do("back");
    driver.Do("until no popup");
    return opening;
}

// The menu on its own, drawn: what every screen over it is compared with.
double MeasureMenu(Driver& driver, ShownFrames& shown) {
    shown.Pause();
    for (int frame = 0; frame < WarmUpFrames; ++frame) driver.StepFrames();
    const double cpuAtStart = CpuMilliseconds();
    for (int frame = 0; frame < MenuFrames; ++frame) {
        driver.StepFrames();
        Global<Renderer>().DrawFrame();
    }
    shown.Resume();
    return (CpuMilliseconds() - cpuAtStart) / MenuFrames;
}

}  // namespace

void MeasurePass(json::Value& report) {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    const std::filesystem::path folder = pattern;
    {
        Driver driver(DriverOptions{.engine = {.dataFolder = folder}});
        ShownFrames shown(driver);  // every frame drawn, as in the window
        driver.Do("until scene MenuScene");
        driver.Do(fmt::format("give level {}", JoinLevel));
        Controllers().SyncController->SyncNow();
        driver.Do("wait 1");
        BattlePassController& pass = *Controllers().BattlePassController;
        pass.SyncBattlePassOnExpiration();
        driver.WaitUntil("the season", [&] { return pass.IsBattlePassAvailable(); });
        driver.Do("home");

        // The season was stored at tier 2; thirty levels later the popup replays the way to tier 12.
        driver.Do(fmt::format("give level {}", JoinLevel + LevelsPlayed));
        Controllers().SyncController->SyncNow();
        driver.Do("wait 1");
        const double menuCpu = MeasureMenu(driver, shown);
        Opening replay = MeasureOpening(driver, shown, false);
        Opening unlock = MeasureOpening(driver, shown, true);
        report.Set("pass_replay_logic_ms", replay.logic.Median())
            .Set("pass_replay_frame_ms", replay.frame.Median())
            .Set("pass_unlock_logic_ms", unlock.logic.Median())
            .Set("pass_unlock_frame_ms", unlock.frame.Median())
            .Set("pass_replay_slowest_ratio", replay.slowestRatio)
            .Set("pass_unlock_slowest_ratio", unlock.slowestRatio)
            .Set("pass_replay_cpu_ms", std::round(replay.cpuPerFrame * 100) / 100)
            .Set("pass_unlock_cpu_ms", std::round(unlock.cpuPerFrame * 100) / 100)
            .Set("pass_menu_cpu_ms", std::round(menuCpu * 100) / 100)
            .Set(
                "pass_cpu_ratio",
                menuCpu > 0 ? std::round(std::max(replay.cpuPerFrame, unlock.cpuPerFrame) / menuCpu * 1000) / 1000 : 0);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace tandix
