#include "engine/render/program_cache.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include "engine/log/logger.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

const Logger cLog{"ProgramCache"};

// A file is this, then the key, then the driver's bytes. The checksum covers both.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t format;
    std::uint32_t keySize;
    std::uint64_t checksum;
};

constexpr std::array<char, 8> cMagic{'G', 'L', 'P', 'R', 'O', 'G', '1', '\n'};

// FNV-1a: enough to tell a damaged file, and to name one.
std::uint64_t Digest(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::string_view GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A driver's update may change what its binaries mean, so its version is part of the key. The file is named
// by the sources alone, so that the new driver's program replaces the old one's.
struct Key {
    std::string text;
    std::uint64_t name = 0;
};

Key KeyOf(std::initializer_list<std::pair<GLenum, std::string_view>> stages) {
    std::string sources;
    for (const auto& [stage, source] : stages) {
        sources += fmt::format("{}\n{}", stage, GlObject::ShaderText(stage, source));
        sources += '\0';
    }
    return {fmt::format("{}\n{}\n{}\n{}", GlString(GL_VENDOR), GlString(GL_RENDERER), GlString(GL_VERSION),
                        sources),
            Digest(sources)};
}

std::optional<GlObject::Binary> ReadSaved(const std::filesystem::path& file, std::string_view key) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        cLog.Warn(error, "Cannot read a saved program");
        return std::nullopt;
    }
    Header header{};
    if (!bytes || bytes->size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes->data(), sizeof header);
    const std::string_view rest = std::string_view(*bytes).substr(sizeof header);
    if (header.magic != cMagic || header.keySize > rest.size() || Digest(rest) != header.checksum ||
        rest.substr(0, header.keySize) != key) {
        return std::nullopt;
    }
    return GlObject::Binary{header.format, std::string(rest.substr(header.keySize))};
}

void Save(const std::filesystem::path& file, std::string_view key, const GlObject::Binary& binary) {
    if (binary.bytes.empty()) return;
    const std::string rest = std::string(key) + binary.bytes;
    const Header header{cMagic, binary.format, static_cast<std::uint32_t>(key.size()), Digest(rest)};
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    try {
        WriteFile(file, bytes + rest, Durability::CacheOnly);
    } catch (const std::filesystem::filesystem_error& error) {
        // The cache only saves time: a full or read-only disk costs a compile at the next launch.
        cLog.Warn(error, "Cannot save a program");
    }
}

}  // namespace

template <class Compile>
GlObject ProgramCache::Find(std::string_view key, std::uint64_t name, const Compile& compile) {
    const auto file = _folder.empty() ? _folder : _folder / fmt::format("{:016x}.program", name);
    if (const auto saved = file.empty() ? std::nullopt : ReadSaved(file, key)) {
        if (GlObject program = GlObject::LoadProgram(saved->format, saved->bytes); program.Name() != 0)
            return program;
    }
    ++_compiledCount;
    GlObject program = compile();
    if (!file.empty()) Save(file, key, program.ProgramBinary());
    return program;
}

GlObject ProgramCache::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    const Key key = KeyOf({{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}});
    return Find(key.text, key.name, [&] { return GlObject::MakeProgram(vertexSource, fragmentSource); });
}

GlObject ProgramCache::ComputeProgram(std::string_view source) {
    const Key key = KeyOf({{GL_COMPUTE_SHADER, source}});
    return Find(key.text, key.name, [&] { return GlObject::MakeComputeProgram(source); });
}

}  // namespace Engine
