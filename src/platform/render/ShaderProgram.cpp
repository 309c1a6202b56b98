/*
 * Builds a GL program from two asset files and sets its uniforms. `Use` has to come before `Set`:
 * it creates and links the program if there is none yet and makes it current, and the glUniform
 * calls write to the current program. Uniform locations are looked up by name once and then kept
 * until the next link. A missing file throws, while errors in compiling or linking are only
 * logged.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// #version has to come before all else in the source. Fragment shaders have no default precision
// for float, and sampler2DShadow has none in either stage.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

std::string ReadSource(const std::string& file) {
    std::optional<std::string> text = Files::ReadAsset("shaders/" + file);
    if (!text) throw FatalError("The shader " + file + " is missing from the assets");
    return *std::move(text);
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // Restarting the count after the preamble and defines makes line numbers in the compiler's log
    // match the asset file. The file is read before a shader object exists, so a throw here leaks
    // none.
    const std::string source = std::string(Preamble) + defines + "#line 1\n" + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        Log::Error("Shader {} does not compile: {}", file, log.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion; GL frees it once no program holds it.
    glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string defines)
    : _name(std::move(name)), _defines(std::move(defines)) {}

void ShaderProgram::Use(Gpu& gpu) {
    // Ensure returns true when it had to make a new object, which is still empty and needs
    // linking.
    if (_object.Ensure(gpu, GpuObject::Kind::Program)) Link();
    glUseProgram(_object.Id());
}

void ShaderProgram::Link() {
    // Locations belong to one linked program and mean nothing in the next.
    _locations.clear();
    const GLuint program = _object.Id();
    Attach(program, GL_VERTEX_SHADER, _name + ".vert", _defines);
    Attach(program, GL_FRAGMENT_SHADER, _name + ".frag", _defines);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Log::Error("Shader {} does not link: {}", _name, log.data());
}

int ShaderProgram::Location(std::string_view uniform) {
    if (const auto known = _locations.find(uniform); known != _locations.end()) return known->second;
    const std::string name(uniform);
    // A name that the program lacks is kept too, as -1, which glUniform calls silently ignore. The
    // search above takes a string_view, so a string is built only on the first use of a name.
    return _locations[name] = glGetUniformLocation(_object.Id(), name.c_str());
}

void ShaderProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, const Vec2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void ShaderProgram::Set(std::string_view uniform, const Vec3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
    // GLM stores matrices by column, as GL expects, so nothing needs transposing.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace tandix
