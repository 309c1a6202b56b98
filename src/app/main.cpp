/*
 * The program's entry point: it reads the command line, takes the lock on the data folder and runs
 * the game in a window. If another game holds the folder, a link from the command line is handed
 * to that game, which picks it up on a window tick. Start-up failures travel as FatalError up to
 * main, which prints the text and returns a failure code.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/Game.h"
#include "core/theme/Icon.h"
#include "local/LocalServices.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Fonts.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Global.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"

namespace tandix {
namespace {

constexpr const char* Usage = "usage: tandix [--data DIR] [--verbose] [LINK]";
constexpr int IconSize = 128;

struct CommandLine {
    std::filesystem::path dataFolder;
    std::string link;
    bool verbose = false;
    bool wantsHelp = false;
};

std::filesystem::path DefaultDataFolder() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. With only HOME=/home/me the folder is
    // /home/me/.local/share/tandix.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tandix";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tandix";
    throw FatalError("There is no home folder; name a data folder with --data");
}

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i) {
        // Takes the next word as the folder and skips it, whatever it looks like. As the last
        // word, --data has no value and falls through to the usage error.
        if (words[i] == "--data" && i + 1 < words.size()) {
            line.dataFolder = words[++i];
        } else if (words[i] == "--verbose") {
            line.verbose = true;
        } else if (words[i] == "--help") {
            line.wantsHelp = true;
        } else if (!words[i].starts_with('-')) {
            // With several links the last one wins.
            line.link = words[i];
        } else {
            throw FatalError(Usage);
        }
    }
    if (line.dataFolder.empty()) line.dataFolder = DefaultDataFolder();
    return line;
}

void Play(const CommandLine& line, DataFolderLock& lock) {
    Window window("Tandix");
    if (const auto icon = Bitmap::LoadSvg(Files::AssetPath(Icon::AppIcon), IconSize, IconSize)) window.SetIcon(*icon);
    // The engine takes its size from the window, so the window has to be created first.
    Engine engine({.dataFolder = line.dataFolder,
                   .headless = false,
                   .verbose = line.verbose,
                   .width = window.Width(),
                   .height = window.Height(),
                   .seed = std::random_device()()});
    Global<Fonts>();  // a missing font ends the start here, not in the middle of a frame
    // The services must be in place before StartGame, which relies on them.
    InstallLocalServices();
    StartGame();

    if (!line.link.empty()) engine.DeliverLink(line.link);
    // The handler refers to the lock, window and engine by reference; all three live until Run has
    // returned.
    window.OnTick.Add({Unowned, [&] {
                           for (const std::string& link : lock.TakeLinks()) {
                               window.Raise();
                               engine.DeliverLink(link);
                           }
                       }});
    window.Run(engine);
}

void Main(const CommandLine& line) {
    if (line.wantsHelp) {
        std::cout << Usage << '\n';
        return;
    }
    // Held here for as long as Play runs, since Play only borrows it.
    DataFolderLock lock(line.dataFolder);
    switch (lock.GetStatus()) {
        case DataFolderLock::Status::Acquired: return Play(line, lock);
        case DataFolderLock::Status::Unwritable:
            throw FatalError("The data folder " + line.dataFolder.string() + " cannot be written to");
        case DataFolderLock::Status::HeldByAnotherGame:
            // A link that was handed over ends this process as a success. Without a link, or when
            // sending fails, the user is told that the game is already running.
            if (!line.link.empty() && lock.SendLink(line.link)) return;
            throw FatalError("Tandix is already running in " + line.dataFolder.string());
    }
}

}  // namespace
}  // namespace tandix

int main(int argc, char** argv) {
    try {
        // The first argument is the program's own name and is left out.
        tandix::Main(tandix::ParseCommandLine({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const tandix::FatalError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
