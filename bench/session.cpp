/*
 * Drives the game through short scripts, so that benchmarks can reach a given screen and leave it
 * again. The constructor starts the player, stores finished tutorials and fixes the date, after
 * which EnterLibrary has to come first, because the other ways start from the library. Each Open
 * method waits for its scene, and its Leave method returns to the library and closes what may lie
 * over it. With a window, every presented frame also passes through OnFrameDrawn.
 */
#include "session.h"

#include <sstream>

#include <GLES3/gl3.h>

#include "app/launch_game.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/core/json.h"
#include "engine/scene/object.h"
#include "frame/storage/io_utils.h"
#include "frame/storage/persistent_utils.h"
#include "game/shared/cells/ui_match.h"
#include "platform/desktop/desktop_window.h"
#include "platform/folders.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Tindra;

constexpr int cMostSwipes = 10;
constexpr std::string_view cTutorialsDone =
    R"({"HogTutorialProgressData":{"Flags":{"MainTutorial":true,"BoneTutorial":true}}})";

// Waits for each frame's drawing, so that its cost falls within the frame.
class FinishingWindow final : public Platform::IWindow {
public:
    // Keeps a reference and not a copy, so a callback that is assigned to OnFrameDrawn later is
    // still seen. Session declares OnFrameDrawn before _player, so it is built before the window
    // and outlives it.
    explicit FinishingWindow(const std::function<void()>& onDrawn) : _onDrawn(onDrawn) {}

    void MakeCurrent() override { _window.MakeCurrent(); }
    void PumpEvents(const InputHandler& onInput) override { _window.PumpEvents(onInput); }

    void Present() override {
        glFinish();
        // Has to come before Present, since the back buffer's contents are no longer defined after
        // a swap.
        if (_onDrawn) _onDrawn();
        _window.Present();
    }

private:
    Platform::DesktopWindow _window{"Tindra", cWindowSize};
    const std::function<void()>& _onDrawn;
};

// Finds the centre of the picture's cell, or nothing while it is missing or partly cut off. A cell
// counts as whole when its seen area is at most 1 lower than it is wide: 100 by 99 is accepted,
// 100 by 60 is not.
std::optional<Vec2> WholeCellOf(const std::string& pictureId) {
    for (const Drive::SeenObject& seen : Drive::LookAtScreen()) {
        const auto* cell = seen.object->Find<UIMatch>();
        if (!cell || !cell->MatchData() || cell->MatchData()->MatchTypeID() != pictureId) continue;
        if (seen.area.Height() >= seen.area.Width() - 1) return seen.area.Center();
    }
    return {};
}

}  // namespace

// Throws if the file has no picture of that name.
std::string IdOf(const std::string& pictureName) {
    const auto path = Platform::Get<Platform::Folders>().content / "picture_ids.json";
    return nlohmann::json::parse(Orvane::IOUtils::ReadTextFile(path)).at(pictureName);
}

// Headless passes no window, so OnFrameDrawn is not called by a FinishingWindow there.
Session::Session(const std::filesystem::path& dataDir, Display display)
    : _player({.dataDir = dataDir, .size = cWindowSize}, LaunchGame,
              display == Display::Window ? std::make_unique<FinishingWindow>(OnFrameDrawn) : nullptr) {
    // The first tutorial would hide the way out of the level.
    Orvane::IOUtils::WriteBinaryFile(Orvane::PersistentUtils::PersistentPath() / "HogPlayerProgress",
                                     cTutorialsDone);
    // The same pictures every day.
    Play("date 2031-05-17T09:30:00Z");
}

void Session::Play(const std::string& script) {
    std::istringstream lines(script);
    Drive::PlayScript(_player, lines);
}

void Session::EnterLibrary() {
    Play("wait-scene SceneMeta\n wait-gone LoadingScreen\n advance 5");
    DeclineOffers();
}

void Session::OpenLargestPicture() {
    Play("tap gallery\n advance 0.5\n tap category_mandalas\n advance 1");
    const std::string id = IdOf(cLargestPicture);
    // Looks before each swipe, so a picture already in view needs none. Each drag moves up by 100,
    // and if the cell is still not whole after the tenth, the search gives up.
    for (int swipes = 0; !WholeCellOf(id); ++swipes) {
        if (swipes == cMostSwipes) throw std::runtime_error("The largest picture is not in the library");
        Play("drag 225 700 225 600 0.5\n advance 1");
    }
    // Looked up afresh, because the swipes have moved the cell.
    _player.Tap(*WholeCellOf(id));
    Play("wait-scene SceneCore\n advance 2");
}

void Session::LeavePicture() {
    Play("back\n advance 1");
    // The button does not have to appear, so it is tapped only if it is on the screen.
    if (!Drive::LookFor("Button1").empty()) Play("tap Button1");
    Play("wait-scene SceneMeta\n advance 2");
    DeclineOffers();
}

void Session::OpenHiddenPets() {
    Play("tap hog_meta\n advance 1\n tap Current level\n wait-scene Hog\n advance 2");
}

void Session::LeaveHiddenPets() {
    Play("tap LeaveButton\n wait-scene SceneMeta\n advance 2");
    DeclineOffers();
}

void Session::DeclineOffers() {
    // Each offer is looked for once and in this order, and one that is absent is passed over.
    for (const std::string button : {"Later", "Queued views/Close"}) {
        if (!Drive::LookFor(button).empty()) Play("tap " + button + "\n advance 1");
    }
}

}  // namespace Bench
