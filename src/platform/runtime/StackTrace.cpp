/*
 * Collects the return addresses of the calling thread and prints each as a module name and an
 * offset into that module.
 */
#include "platform/runtime/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/runtime/Text.h"

namespace tandix {

std::string StackTrace() {
    constexpr int MaxFrames = 20;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);

    std::vector<std::string> lines;
    // Frame 0 is this function itself.
    for (int index = 1; index < count; ++index) {
        Dl_info module{};
        if (!dladdr(frames[index], &module) || !module.dli_fname) continue;
        // Subtracting the load address gives an offset that stays the same wherever the module is
        // loaded.
        const auto offset = reinterpret_cast<uintptr_t>(frames[index]) - reinterpret_cast<uintptr_t>(module.dli_fbase);
        // Without its folder, which may hold the name of the user.
        lines.push_back(
            fmt::format("  at {}+{:#x}", std::filesystem::path(module.dli_fname).filename().string(), offset));
    }
    return text::Join(lines, "\n");
}

}  // namespace tandix
