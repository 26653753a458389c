// Owns one OpenGL object, by its name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class GlObject final {
public:
    static GlObject MakeTexture();
    static GlObject MakeBuffer();
    static GlObject MakeFramebuffer();
    static GlObject MakeVertexArray();

    // Both throw std::runtime_error with the compiler's words.
    static GlObject MakeProgram(std::string_view vertexSource, std::string_view fragmentSource);
    static GlObject MakeComputeProgram(std::string_view source);
    // What the driver is given for one stage's source.
    static std::string ShaderText(unsigned stage, std::string_view source);
    // A program saved by ProgramBinary. Empty when the driver refuses it, as it may after an update.
    static GlObject LoadProgram(unsigned format, std::string_view binary);

    GlObject() = default;
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)), _delete(other._delete) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(_name, other._name);
        std::swap(_delete, other._delete);
        return *this;
    }
    ~GlObject() {
        if (_name != 0) _delete(_name);
    }

    unsigned Name() const { return _name; }

    // Of a linked program, in the driver's own format. Empty bytes when the driver keeps none.
    struct Binary {
        unsigned format = 0;
        std::string bytes;
    };
    Binary ProgramBinary() const;

private:
    using Deleter = void (*)(unsigned);

    GlObject(unsigned name, Deleter deleter) : _name(name), _delete(deleter) {}

    void Attach(unsigned stage, std::string_view source) const;
    void Link() const;

    unsigned _name = 0;
    Deleter _delete = nullptr;
};

}  // namespace Engine
