#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/GpuObject.h"
#include "platform/runtime/Math.h"

namespace tandix {

/// The GLSL ES 3.00 pair assets/shaders/NAME.vert and NAME.frag, compiled on first use. The files leave out the
/// #version and precision lines, and give each attribute a layout(location).
class ShaderProgram {
public:
    /// `defines` is source text put before both files, such as "#define SHADOWS\n".
    explicit ShaderProgram(std::string name, std::string defines = {});

    void Use(Gpu& gpu);

    /// Uniforms of the program in use. Names it does not have are ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string _name;
    std::string _defines;
    GpuObject _object;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace tandix
