/*
 * Compiles two tiny programs through caches that save into a temporary folder, and checks by a
 * drawn pixel and a count of compilations when a saved file is used and when it is not. The
 * fixture gives each test a current GL context and a folder of its own. A later cache takes
 * nothing from an earlier one but the folder's path, so a count of 0 means that the program came
 * from the file. The last test spoils that file in several ways before another cache opens it.
 */
#include "engine/render/program_cache.h"

#include <functional>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/offscreen_context.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

// One triangle over the whole target.
constexpr std::string_view cVertex =
    "void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1); }";
constexpr std::string_view cRed = "out vec4 oColor; void main() { oColor = vec4(1, 0, 0, 1); }";
constexpr std::string_view cGreen = "out vec4 oColor; void main() { oColor = vec4(0, 1, 0, 1); }";

class ProgramCacheTest : public testing::Test {
protected:
    // The query for formats needs a current context, so that comes first. A skip in here also
    // keeps the test's body from running.
    void SetUp() override {
        MakeOffscreenContextCurrent();
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (formats == 0) GTEST_SKIP() << "The driver keeps no program binaries";
    }

    // The one file that the cache has saved.
    std::filesystem::path SavedFile() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry);
        EXPECT_EQ(files.size(), 1);
        // The empty path keeps a failed expectation from going on to read past the end of the
        // list.
        return files.empty() ? std::filesystem::path() : files[0];
    }

    // The colour of a pixel that the program has drawn.
    static std::array<std::uint8_t, 4> Drawn(const GlObject& program) {
        const GlObject texture = GlObject::MakeTexture();
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 4, 4);
        const GlObject framebuffer = GlObject::MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
        const GlObject array = GlObject::MakeVertexArray();
        glBindVertexArray(array.Name());
        glViewport(0, 0, 4, 4);
        // New texture storage has undefined contents, so blending must be off for the pixel to
        // hold just what the shader wrote.
        glDisable(GL_BLEND);
        glUseProgram(program.Name());
        // No vertex attributes are read: from the numbers 0, 1 and 2 the shader makes (-1, -1),
        // (3, -1) and (-1, 3), a triangle that holds the whole viewport.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixel;
    }

    Testing::TempFolder folder;
};

constexpr std::array<std::uint8_t, 4> cDrawnRed{255, 0, 0, 255};

TEST_F(ProgramCacheTest, ALaterCacheLoadsWhatAnEarlierOneCompiled) {
    ProgramCache first(folder.Path());
    EXPECT_EQ(Drawn(first.Program(cVertex, cRed)), cDrawnRed);
    EXPECT_EQ(first.CompiledCount(), 1);
    const auto saved = ReadFile(SavedFile());

    ProgramCache later(folder.Path());
    EXPECT_EQ(Drawn(later.Program(cVertex, cRed)), cDrawnRed);
    EXPECT_EQ(later.CompiledCount(), 0);
    // Equal bytes show that loading left the file as it was.
    EXPECT_EQ(ReadFile(SavedFile()), saved);

    // Other sources are another program, and without a folder nothing is kept.
    EXPECT_EQ(Drawn(later.Program(cVertex, cGreen)), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(later.CompiledCount(), 1);
    ProgramCache none;
    none.Program(cVertex, cRed);
    EXPECT_EQ(none.CompiledCount(), 1);
}

TEST_F(ProgramCacheTest, AFileThatCannotBeTrustedIsCompiledAgainAndReplaced) {
    const struct {
        const char* name;
        std::function<std::string(std::string)> spoil;
    } cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"a byte of the driver's changed",
         [](std::string bytes) {
             // An exclusive or with a value other than zero changes the byte whatever it was. The
             // file must have at least 20 bytes for the index to be valid.
             bytes[bytes.size() - 20] ^= 0x5a;
             return bytes;
         }},
        {"another program's",
         [](std::string) {
             const Testing::TempFolder other;
             ProgramCache(other.Path()).Program(cVertex, cGreen);
             return *ReadFile(std::filesystem::directory_iterator(other.Path())->path());
         }},
        // The checksum still holds, but the driver does not know the format.
        {"in a format the driver refuses",
         [](std::string bytes) {
             bytes[8] ^= 0x7f;
             return bytes;
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // This removes the folder itself too, so that no case sees the file of the one before and
        // SavedFile finds just one.
        std::filesystem::remove_all(folder.Path());
        ProgramCache(folder.Path()).Program(cVertex, cRed);
        const auto file = SavedFile();
        const auto good = *ReadFile(file);
        WriteFile(file, spoil(good));

        ProgramCache spoilt(folder.Path());
        EXPECT_EQ(Drawn(spoilt.Program(cVertex, cRed)), cDrawnRed);
        // The colour would be right with either source. The count of 1 shows that the file was
        // turned down, and the 0 below that a usable one took its place.
        EXPECT_EQ(spoilt.CompiledCount(), 1);
        ProgramCache mended(folder.Path());
        mended.Program(cVertex, cRed);
        EXPECT_EQ(mended.CompiledCount(), 0);
    }
}

}  // namespace
}  // namespace Engine
