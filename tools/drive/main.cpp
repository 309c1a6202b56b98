/*
 * Runs the game under a driver that obeys commands from a script file or from standard input. The
 * command line is parsed into driver options, the data folder is locked, and then each line is
 * executed and answered with one line of JSON on standard output. A script ends at its first
 * failure and makes the exit code a failure, while standard input is read on after an error.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

constexpr const char* Usage =
    "usage: tandix-drive --data DIR [--size 540x960] [--seed N] [--now UNIX] [--zone TZ] [--config FILE]... "
    "[--verbose] [SCRIPT]";

struct CommandLine {
    DriverOptions options;
    std::string script;
};

void OverlayConfigFile(json::Value& config, const std::string& path) {
    // A file that cannot be read becomes an empty text, which is no JSON, so both cases end in the
    // same error.
    const auto overlay = json::Parse(Files::Read(path).value_or(""));
    if (!overlay || !overlay->IsObject()) throw FatalError(path + " is not a readable JSON object");
    // Only top-level keys are laid over. After {"a": {"x": 1}}, a later file with {"a": {"y": 2}}
    // leaves "a" with y alone, so the order of the --config options matters.
    for (const auto& [key, value] : overlay->Members()) config.Set(key, value);
}

void ApplyOption(DriverOptions& options, const std::string& option, const std::string& value) {
    EngineConfig& engine = options.engine;
    if (option == "--data") {
        engine.dataFolder = value;
    } else if (option == "--size") {
        // Each side takes at most four digits: 12345x10 stops at the 5, where an x is due, and is
        // refused.
        const bool parsed = std::sscanf(value.c_str(), "%4dx%4d", &engine.width, &engine.height) == 2;
        if (!parsed || engine.width < 1 || engine.height < 1) throw FatalError(Usage);
    } else if (option == "--seed") {
        engine.seed = static_cast<int64_t>(Arguments(value).Number());
    } else if (option == "--now") {
        engine.virtualNow = static_cast<int64_t>(Arguments(value).Number());
    } else if (option == "--zone") {
        engine.timeZone = value;
    } else if (option == "--config") {
        OverlayConfigFile(options.remoteConfig, value);
    } else {
        throw FatalError(Usage);
    }
}

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i) {
        // The one option without a value, so it is handled before those that take the next word.
        if (words[i] == "--verbose") {
            line.options.engine.verbose = true;
        } else if (!words[i].starts_with("--")) {
            line.script = words[i];
        } else if (++i < words.size()) {
            // The index has already moved on to the value, so the option is the word before it.
            ApplyOption(line.options, words[i - 1], words[i]);
        } else {
            throw FatalError(Usage);
        }
    }
    // The data folder is the only option that must be given.
    if (line.options.engine.dataFolder.empty()) throw FatalError(Usage);
    return line;
}

/// False when a script stopped at a failure.
bool Obey(Driver& driver, std::istream& commands, const std::string& script) {
    int number = 0;
    for (std::string line; !driver.HasQuit() && std::getline(commands, line);) {
        // Blank lines and comments count too, so the number matches the line in the script file.
        ++number;
        if (Arguments(line).IsEmpty() || Arguments(line).Word().starts_with('#')) continue;
        json::Value answer = driver.Execute(line);
        const bool stops = !script.empty() && !answer["ok"].AsBool();
        if (stops) answer.Set("line", number);
        // The flush matters when another program drives this one through a pipe and waits for each
        // answer before it sends the next command.
        std::cout << json::Write(answer) << std::endl;
        if (!stops) continue;
        std::cerr << script << ':' << number << ": " << line << ": " << answer["error"].AsText() << '\n';
        return false;
    }
    return true;
}

int Main(const std::vector<std::string>& words) {
    const CommandLine line = ParseCommandLine(words);
    // With no script the path is empty and the stream fails to open, which does not matter, as it
    // is then never read.
    std::ifstream script(line.script);
    if (!line.script.empty() && !script) throw FatalError(line.script + " cannot be read");
    // Declared before the driver, and so destroyed after it: the lock is kept until the game has
    // let go of the folder.
    const DataFolderLock lock(line.options.engine.dataFolder);
    if (lock.GetStatus() == DataFolderLock::Status::HeldByAnotherGame) {
        throw FatalError("Another game is running in " + line.options.engine.dataFolder.string());
    }

    Driver driver(line.options);
    const bool succeeded = Obey(driver, line.script.empty() ? std::cin : script, line.script);
    // Reached after a failed script as well, so the game is shut down in both cases.
    driver.Quit();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tandix

// A runtime_error that leaves Main, such as one from bad options, ends as a plain message and a
// failing exit code.
int main(int argc, char** argv) {
    try {
        return tandix::Main({argv + 1, argv + argc});
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
