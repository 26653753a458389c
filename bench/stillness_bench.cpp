// On a screen that is left alone, no frame may be drawn that looks like the one before it.
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "benchmarks.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "session.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int cFrames = 300;

// Reads the frame just drawn, so it must run from OnFrameDrawn, before the window is presented.
// The bitmap's size and format match what glReadPixels is asked for, at four bytes a pixel.
Bitmap ReadWindow() {
    Bitmap pixels(cWindowSize, PixelFormat::Rgba);
    glReadPixels(0, 0, cWindowSize.x, cWindowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    return pixels;
}

void Watch(Report& report, Session& session, std::string_view screen) {
    // Lets the animations of arriving on the screen run before frames are judged.
    session.Play("advance 2");
    Bitmap last;
    // Starts at -1 because the first, forced frame is only there for comparison. If nothing else
    // is drawn, the report reads 0 of 300.
    int drawn = -1;
    int needless = 0;
    session.OnFrameDrawn = [&] {
        Bitmap now = ReadWindow();
        ++drawn;
        needless += std::ranges::equal(now.Bytes(), last.Bytes());
        last = std::move(now);
    };
    // One frame to compare the next with.
    Renderer::Current().Invalidate();
    // Runs 301 frames: the forced one and the 300 that are judged.
    for (int frame = 0; frame <= cFrames; ++frame) session.Player().Frame();
    // The callback refers to this function's local variables, so it must be gone before they are.
    session.OnFrameDrawn = nullptr;
    // With a limit of 0, a single repeated frame fails the report.
    report.Figure(fmt::format("stillness: unchanged frames drawn, {0}", screen), needless, 0,
                  fmt::format("({0} of {1} frames were drawn)", drawn, cFrames));
}

}  // namespace

void Stillness(Report& report) {
    const Testing::TempFolder data;
    Session session(data.Path());
    session.EnterLibrary();
    for (const std::string tab : {"gallery", "explore", "hog_meta", "my_work"}) {
        session.Play("tap " + tab);
        Watch(report, session, "tab " + tab);
    }
    session.OpenLargestPicture();
    Watch(report, session, "a picture");
    session.LeavePicture();
    session.OpenHiddenPets();
    Watch(report, session, "hidden pets");
}

}  // namespace Bench
