/*
 * Creates OpenGL objects and pairs each name with the call that deletes it, so that the owner
 * frees it on every path. Programs are built by attaching compiled stages and then linking, and a
 * failure in either throws with the driver's log. A linked program can also be read out as bytes
 * and loaded again, where a refusal gives an empty object instead of an exception.
 */
#include "engine/render/gl_object.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl31.h>
#include <fmt/format.h>

namespace Engine {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// Serves failed links too. A log longer than the array is cut to 2047 characters and its
// terminator.
[[noreturn]] void ThrowLog(GLuint name, void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<GLchar, 2048> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

GlObject GlObject::MakeTexture() {
    return {Generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlObject GlObject::MakeBuffer() {
    return {Generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlObject GlObject::MakeFramebuffer() {
    return {Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlObject GlObject::MakeVertexArray() {
    return {Generate(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

GlObject GlObject::MakeProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    // Owned before anything is attached, so a throw from Attach or Link still deletes the program.
    GlObject program(glCreateProgram(), glDeleteProgram);
    program.Attach(GL_VERTEX_SHADER, vertexSource);
    program.Attach(GL_FRAGMENT_SHADER, fragmentSource);
    program.Link();
    return program;
}

GlObject GlObject::MakeComputeProgram(std::string_view source) {
    GlObject program(glCreateProgram(), glDeleteProgram);
    program.Attach(GL_COMPUTE_SHADER, source);
    program.Link();
    return program;
}

std::string GlObject::ShaderText(unsigned stage, std::string_view source) {
    return fmt::format(
        "#version {} es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n{}",
        stage == GL_COMPUTE_SHADER ? 310 : 300, source);
}

GlObject GlObject::LoadProgram(unsigned format, std::string_view binary) {
    GlObject program(glCreateProgram(), glDeleteProgram);
    glProgramBinary(program.Name(), format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint succeeded = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &succeeded);
    return succeeded == GL_FALSE ? GlObject() : std::move(program);
}

GlObject::Binary GlObject::ProgramBinary() const {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    GLint length = 0;
    // Without any format the length stays 0, and the result is empty.
    if (formats > 0) glGetProgramiv(_name, GL_PROGRAM_BINARY_LENGTH, &length);
    Binary binary;
    binary.bytes.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    if (length > 0) glGetProgramBinary(_name, length, &written, &binary.format, binary.bytes.data());
    binary.bytes.resize(static_cast<std::size_t>(written));
    return binary;
}

void GlObject::Attach(unsigned stage, std::string_view source) const {
    // Deleting an attached shader only marks it: OpenGL keeps it until the program lets go, so it
    // may go out of scope here.
    const GlObject shader(glCreateShader(stage), glDeleteShader);
    const std::string text = ShaderText(stage, source);
    const GLchar* characters = text.c_str();
    glShaderSource(shader.Name(), 1, &characters, nullptr);
    glCompileShader(shader.Name());
    GLint succeeded = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &succeeded);
    if (succeeded == GL_FALSE) ThrowLog(shader.Name(), glGetShaderInfoLog);
    glAttachShader(_name, shader.Name());
}

void GlObject::Link() const {
    glLinkProgram(_name);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &succeeded);
    if (succeeded == GL_FALSE) ThrowLog(_name, glGetProgramInfoLog);
}

}  // namespace Engine
