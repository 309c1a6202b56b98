/*
 * Makes GL names on demand and puts off their deletion. The bin also identifies the context: an
 * object points weakly to the bin of the Gpu that made it, so Ensure can tell whether its name is
 * valid there. Reset only moves the name into that bin, if it still exists, and therefore needs no
 * current context; Empty does.
 */
#include "platform/render/GpuObject.h"

#include <GLES3/gl3.h>

#include "platform/render/Gpu.h"

namespace tandix {

bool GpuObject::Ensure(Gpu& gpu, Kind kind) {
    // An unset or expired pointer locks to null, which never equals a live Gpu's bin.
    if (_bin.lock() == gpu._bin) return false;
    // A name from another living context goes to that context's bin.
    Reset();
    _bin = gpu._bin;
    _name.kind = kind;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name.id); break;
        case Kind::Buffer: glGenBuffers(1, &_name.id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name.id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name.id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name.id); break;
        case Kind::Program: _name.id = glCreateProgram(); break;
    }
    return true;
}

void GpuObject::Reset() {
    if (const auto bin = _bin.lock()) bin->push_back(_name);
    _bin.reset();
    _name = {};
}

void GpuObject::Empty(Bin& bin) {
    for (const auto& [kind, id] : bin) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &id); break;
            case Kind::Buffer: glDeleteBuffers(1, &id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case Kind::Program: glDeleteProgram(id); break;
        }
    }
    bin.clear();
}

}  // namespace tandix
