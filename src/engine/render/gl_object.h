// Owns one OpenGL object, by its name.
#pragma once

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

private:
    using Deleter = void (*)(unsigned);

    GlObject(unsigned name, Deleter deleter) : _name(name), _delete(deleter) {}

    void Attach(unsigned stage, std::string_view source) const;
    void Link() const;

    unsigned _name = 0;
    Deleter _delete = nullptr;
};

}  // namespace Engine
