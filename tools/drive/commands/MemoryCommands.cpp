#include <malloc.h>

#include <fstream>

#include "drive/Command.h"
#include "platform/render/ResourceLedger.h"

namespace tandix {
namespace {

constexpr double Megabyte = 1 << 20;

double Megabytes(double bytes) {
    return std::round(bytes / Megabyte * 10) / 10;
}

/// The lines of /proc/self/status that count resident memory, in megabytes.
json::Value Resident() {
    static const std::map<std::string, std::string> Keys = {
        {"VmRSS", "resident"}, {"RssAnon", "anonymous"}, {"RssFile", "files"}, {"RssShmem", "shared"}};
    json::Value answer = json::Value::Object();
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const auto key = Keys.find(line.substr(0, colon));
        if (key != Keys.end()) answer.Set(key->second, Megabytes(std::stod(line.substr(colon + 1)) * 1024));
    }
    return answer;
}

double LedgerMegabytes(ResourceKind kind) {
    double bytes = 0;
    for (const ResourceEntry& entry : ResourceLedger::All(kind)) bytes += double(entry.bytes);
    return Megabytes(bytes);
}

/// `memory [trim]`: what the process holds, read between two frames. `trim` first hands the pages that the allocator
/// holds free back to the system, so that what stays resident is what is in use.
const Command MemoryCommand("memory", [](Driver&, Arguments& arguments, json::Value& answer) {
    const std::string option = arguments.IsEmpty() ? "" : arguments.Word();
    if (option != "" && option != "trim") throw DriverError("memory takes nothing or trim");
    if (option == "trim") malloc_trim(0);
    json::Value memory = Resident();
    const struct mallinfo2 heap = mallinfo2();
    memory.Set("heapInUse", Megabytes(double(heap.uordblks) + double(heap.hblkhd)));
    memory.Set("heapFree", Megabytes(double(heap.fordblks)));
    memory.Set("textures", LedgerMegabytes(ResourceKind::Texture));
    memory.Set("meshes", LedgerMegabytes(ResourceKind::Mesh));
    memory.Set("sounds", LedgerMegabytes(ResourceKind::Sound));
    answer.Set("memory", memory);
});

}  // namespace
}  // namespace tandix
