/*
 * Plays short scripts against a probe scene and compares what the scene reports, what is printed
 * or which error is thrown. The fixture gives the player a temporary data folder and a launch
 * callback that loads the scene, whose reports gather in one list. Play runs a script and empties
 * that list, so a later call in the same test sees just its own reports while the game goes on
 * from where it was.
 */
#include "drive/script.h"

#include <sstream>

#include <gmock/gmock.h>

#include "drive/player.h"
#include "engine/core/scope_guard.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "support/probe_scene.h"
#include "support/temp_folder.h"

namespace Tindra::Drive {
namespace {

using namespace testing;
using Engine::Time;

struct ScriptTest : Test {
    // What the scene reported meanwhile.
    std::vector<std::string> Play(const std::string& script) {
        // PlayScript reads from a stream, one command to a line.
        std::istringstream lines(script);
        PlayScript(player, lines);
        // The scene's own start is dropped, so tests need not care which call launched it. If the
        // script throws, neither this nor the emptying below happens, and the reports stay in the
        // list.
        std::erase(reports, "start");
        return std::exchange(reports, {});
    }

    std::shared_ptr<void> Launch() {
        // Taken before the scene loads, to show which date was in force at launch.
        launchTime = Platform::Get<Platform::IClock>().Now();
        Testing::LoadProbeScene([this](const std::string& line) { reports.push_back(line); });
        return nullptr;
    }

    // Must be declared before the player, which takes its path on construction and is destroyed
    // first.
    Testing::TempFolder folder;
    std::vector<std::string> reports;
    Platform::WallTime launchTime;
    Player player{{.dataDir = folder.Path()}, [this](const Options&) { return Launch(); }};
};

TEST_F(ScriptTest, TapsGoThroughTheEventSystemSoCoveredAndDisabledThingsDoNotAnswer) {
    // Locked is disabled and stays silent. The point (187, 50) hits Play, which spans 25 to 350
    // across and 25 to 75 down.
    EXPECT_THAT(Play("wait-scene Probe\ntap Locked\ntap Pet\ntap 187 50\nwait Popup"),
                ElementsAre("pet", "Play"));
    // The popup now covers Play and Pet, so just its own button answers.
    EXPECT_THAT(Play("tap Play\ntap Pet\nwait-text Say Close\ntap Popup/Close\nwait-gone Popup"),
                ElementsAre("Close"));
}

TEST_F(ScriptTest, GesturesAndSwitchesReachTheGame) {
    // Comments and empty lines are skipped. The second back is missing from the reports because
    // quit ends the script.
    EXPECT_THAT(Play("# A comment.\n\nhold 60 700 1\npinch 187 700 2.5\nback\nfocus off\npause on\npause "
                     "off\nquit\nback"),
                ElementsAre("long press", "pinch 2.50", "back", "focus off", "pause on", "pause off"));
}

TEST_F(ScriptTest, ADragScrollsAListAndTheTreeShowsOnlyWhatIsInView) {
    // A drag that begins on the list must not count as a tap on a row.
    EXPECT_THAT(Play("drag 187 390 187 210 1\nadvance 3"), IsEmpty());
    internal::CaptureStdout();
    Play("tree");
    EXPECT_THAT(internal::GetCapturedStdout(),
                AllOf(HasSubstr("\n  Play [25 25 325x50]\n"), HasSubstr("\"Say Row 6\""),
                      Not(HasSubstr("Row 0")), Not(HasSubstr("Row 11")), Not(HasSubstr("Popup"))));
}

TEST_F(ScriptTest, TheDateAndTheNetworkCanBeSetBeforeTheLaunch) {
    using namespace std::chrono;
    Play("date 2031-05-17T09:30+02:00\nnetwork off\nadvance 604800");
    // 09:30 at an offset of +02:00 is 07:30 UTC.
    EXPECT_LT(abs(launchTime - (sys_days(2031y / May / 17) + 7h + 30min)), 1s);
    // 604800 seconds are seven days, so the local clock shows the same time on the 24th.
    EXPECT_LT(abs(Platform::Get<Platform::IClock>().LocalNow() - (local_days(2031y / May / 24) + 9h + 30min)),
              1s);
    EXPECT_FALSE(Platform::Get<Platform::IReachability>().IsReachable());
}

TEST_F(ScriptTest, TimeDoesNotRunAheadWhileWorkIsUnderWay) {
    // Held until the test ends, so the game counts as busy throughout the script.
    const Engine::BusyMark request = Engine::Runtime::Current().HoldBusy("a request that never ends");
    const auto start = std::chrono::steady_clock::now();
    Play("advance 0.2");
    EXPECT_LE(Time::Real(), std::chrono::steady_clock::now() - start);
}

TEST_F(ScriptTest, AShotIsAPictureOfTheWindow) {
    // The space shows that the path is the whole rest of the line, and the subfolder that the
    // command creates what it needs.
    const auto file = folder.Path() / "shots/first one.png";
    Play("shot " + file.string());
    const auto picture = Engine::DecodeImage(Engine::ReadFile(file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Engine::Vec2i(375, 812));
}

TEST_F(ScriptTest, TheMonkeyNoticesASceneThatItCannotLeave) {
    // Remembers the old folder before the switch and returns to it before the fixture removes the
    // temporary one.
    const Engine::ScopeGuard restore([before = std::filesystem::current_path()] { current_path(before); });
    current_path(folder.Path());
    internal::CaptureStdout();
    EXPECT_THAT([&] { Play("monkey 1 5"); },
                ThrowsMessage<std::runtime_error>(EndsWith("found no way out of Probe")));
    internal::GetCapturedStdout();
    // Read straight from the list, because the throw kept Play from emptying it.
    EXPECT_THAT(reports, IsSupersetOf({"Play", "Close", "back"}));
}

TEST_F(ScriptTest, AFailureNamesItsLine) {
    for (const std::string line :
         {"dance", "wait Row 29", "advance soon", "advance -1", "hold 1 2", "back twice", "focus maybe",
          "date 2031-02-30", "date tomorrow", "pinch 1 1 0", "frames 0", "restart"}) {
        EXPECT_THAT([&] { Play("\nadvance 0\n" + line); },
                    ThrowsMessage<std::runtime_error>(StartsWith("line 3: " + line + ": ")));
    }
}

}  // namespace
}  // namespace Tindra::Drive
