#include "platform/render/ResourceLedger.h"

#include <algorithm>
#include <mutex>

namespace tandix {
namespace {

// Pictures and meshes may outlive an engine and be made on loader threads, so the ledger belongs to the process.
struct Ledger {
    std::mutex mutex;
    std::vector<ResourceEntry> entries;
};

Ledger& TheLedger() {
    static Ledger* ledger = new Ledger;  // never destroyed: resources may go after static destruction began
    return *ledger;
}

}  // namespace

void ResourceLedger::Note(const ResourceEntry& entry) {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.mutex);
    const auto found = std::ranges::find(ledger.entries, entry.object, &ResourceEntry::object);
    if (found != ledger.entries.end()) {
        *found = entry;
    } else {
        ledger.entries.push_back(entry);
    }
}

void ResourceLedger::Forget(const void* object) {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.mutex);
    std::erase_if(ledger.entries, [object](const ResourceEntry& entry) { return entry.object == object; });
}

std::vector<ResourceEntry> ResourceLedger::All(ResourceKind kind) {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.mutex);
    std::vector<ResourceEntry> found;
    std::ranges::copy_if(ledger.entries, std::back_inserter(found),
                         [kind](const ResourceEntry& entry) { return entry.kind == kind; });
    return found;
}

}  // namespace tandix
