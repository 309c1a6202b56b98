#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tandix {

enum class ResourceKind { Texture, Mesh, Sound };

/// One picture, mesh or sound that this process holds in memory, loaded assets included.
struct ResourceEntry {
    ResourceKind kind = ResourceKind::Texture;
    const void* object = nullptr;
    size_t bytes = 0;                          // in main memory or on the GPU, whichever holds it
    int width = 0, height = 0, mipLevels = 1;  // of a texture
    std::string name;                          // what it is, when its owner says
};

/// Counts what the engine holds, for the diagnostic overlays. Any thread.
namespace ResourceLedger {

void Note(const ResourceEntry& entry);
void Forget(const void* object);
std::vector<ResourceEntry> All(ResourceKind kind);

}  // namespace ResourceLedger
}  // namespace tandix
