// Keeps linked shader programs in a folder, so that a later launch loads them instead of compiling them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/render/gl_object.h"

namespace Engine {

class ProgramCache final {
public:
    // Without a folder it keeps nothing and compiles every time.
    explicit ProgramCache(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    // As GlObject's, and in the current context. A file that is damaged, was made by another driver or for
    // other sources, or that the driver refuses counts as absent: the program is compiled and saved again.
    GlObject Program(std::string_view vertexSource, std::string_view fragmentSource);
    GlObject ComputeProgram(std::string_view source);

    // Since this cache was made.
    int CompiledCount() const { return _compiledCount; }

private:
    template <class Compile>
    GlObject Find(std::string_view key, std::uint64_t name, const Compile& compile);

    std::filesystem::path _folder;
    int _compiledCount = 0;
};

}  // namespace Engine
