// tandix-services: the local backend on its own, for several games to share. See docs/settings.md.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fmt/core.h>

#include "local/backend/LocalBackend.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr const char* Usage = "usage: tandix-services --data DIR [--port N] [--now UNIX]\n";
constexpr int DefaultPort = 8470;
constexpr int MaxPort = 65535;

struct Arguments {
    std::filesystem::path dataFolder;
    int port = DefaultPort;      // 0: any free one
    std::optional<int64_t> now;  // where the clock starts; it runs on from there
};

std::optional<Arguments> ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        if (option == "--data") {
            arguments.dataFolder = words[1];
        } else if (option == "--port") {
            arguments.port = text::ParseInt(words[1]).value_or(-1);
        } else if (option == "--now") {
            arguments.now = text::ParseInt64(words[1]);
            if (!arguments.now || *arguments.now < 0) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!words.empty() || arguments.dataFolder.empty() || arguments.port < 0 || arguments.port > MaxPort) {
        return std::nullopt;
    }
    return arguments;
}

void Serve(const Arguments& arguments) {
    const std::filesystem::path& folder = arguments.dataFolder;
    if (!Files::CreateFolder(folder)) throw std::runtime_error("cannot create " + folder.string());
    std::string error;
    json::Value settings =
        Settings::LoadOverlaid(Application::AssetFolder() / "settings.json", folder / "settings.json", &error);
    if (!error.empty()) throw std::runtime_error(error);
    // The pass's minimum level is the one the games are served.
    const json::Value served = Settings::LoadOverlaid(Application::AssetFolder() / "remote_config.json",
                                                      folder / "remote_config.json", &error);
    if (!error.empty()) throw std::runtime_error(error);
    settings.Set("battlePassMinLevel", served["battle_pass_min_level"]);

    // Blocked before the server's thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const int64_t offset = arguments.now ? *arguments.now - ClockSource().Now() : 0;
    const backend::LocalBackend server({.databasePath = folder / backend::LocalBackend::DatabaseName,
                                        .settings = std::move(settings),
                                        .clock = [offset] { return ClockSource().Now() + offset; },
                                        .port = arguments.port});
    fmt::print("Listening on {}\n", server.BaseUrl());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tandix

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A large block (a frame near the chat's limit) is mapped for itself and given back whole once freed. Left to
    // itself the allocator raises this bound to the largest block freed, and then such frames come from the heap,
    // where the small blocks of long-lived sockets between them keep it from shrinking.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const auto arguments = tandix::ParseArguments({argv + 1, argv + argc});
    if (!arguments) {
        std::fputs(tandix::Usage, stderr);
        return 2;
    }
    try {
        tandix::Serve(*arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tandix-services: {}\n", error.what());
        return 1;
    }
}
