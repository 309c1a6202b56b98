/*
 * Shows the process's memory figures as a block of text, kept as a string between rebuilds so that
 * a draw need not query the allocator and walk the ledger each time. The heap figures come from
 * the allocator, those for textures and sounds from adding up the ledger's entries.
 */
#include "debug/overlays/MemoryDisplay.h"

#include <malloc.h>

#include <fmt/format.h>
#include <thread>

#include "platform/immediate/ImmediateGui.h"
#include "platform/render/ResourceLedger.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr double Megabyte = 1048576;

size_t SumOf(ResourceKind kind) {
    size_t bytes = 0;
    for (const ResourceEntry& entry : ResourceLedger::All(kind)) bytes += entry.bytes;
    return bytes;
}

// The cast cuts off the fraction, so 1.9 megabytes shows as 1 and less than one shows as 0.
long long Megabytes(double bytes) {
    return static_cast<long long>(bytes / Megabyte);
}

}  // namespace

void MemoryDisplay::DefineWinRect(float /*width*/, float height) {
    winRect = {0, height - 200, 250, 90};
}

std::string MemoryDisplay::BuildText() {
    // The allocator's own view: what is handed out, what it took from the system, and what of that lies free.
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are counted in hblkhd alone, so they are added to both the
    // allocated and the reserved sum.
    const double allocated = double(info.uordblks) + double(info.hblkhd);
    const double reserved = double(info.arena) + double(info.hblkhd);
    const double unused = double(info.fordblks);
    return fmt::format(
        "Total Allocated: {} mb\nTotal Reserved : {}mb\nTotal Unused Reserved : {}mb\nTexture : {}mb / Audio : {}mb : "
        "{}Core\nCPU ",
        Megabytes(allocated), Megabytes(reserved), Megabytes(unused), Megabytes(double(SumOf(ResourceKind::Texture))),
        Megabytes(double(SumOf(ResourceKind::Sound))), std::thread::hardware_concurrency());
}

void MemoryDisplay::DrawContent() {
    // The last update starts far in the past, so the first draw builds the text at once.
    if (Time::Now() - lastUpdateTime > updateInterval) {
        lastUpdateTime = Time::Now();
        memoryString = BuildText();
    }
    Gui::SetFontScale(12.0f / 15);
    Gui::Text(memoryString);
}

}  // namespace tandix
