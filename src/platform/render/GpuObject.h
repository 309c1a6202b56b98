#pragma once

#include <memory>
#include <vector>

namespace tandix {

class Gpu;

/// Owns the name of one GL object. It may outlive the context that made it: the name is then simply forgotten, and
/// its owner makes the object again for the next context.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };
    struct Name {
        Kind kind = Kind::Texture;
        unsigned id = 0;
    };
    /// Names given up since the last frame; the Gpu deletes them while its context is current.
    using Bin = std::vector<Name>;

    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Reset(); }

    /// Makes the object unless this context already has it. True when it is new, and so still empty.
    bool Ensure(Gpu& gpu, Kind kind);
    void Reset();
    unsigned Id() const { return _name.id; }

    static void Empty(Bin& bin);

private:
    std::weak_ptr<Bin> _bin;
    Name _name;
};

}  // namespace tandix
