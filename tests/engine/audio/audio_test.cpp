/*
 * Checks music and sound playback at two levels. The music tests replace the output with a
 * recorder and advance time by hand, so fades can be measured exactly. The device tests open the
 * real output with SDL's driver chosen through the environment, which must be set before the
 * device is opened.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/scope_guard.h"
#include "engine/storage/files.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using namespace Testing;

// Keeps the last state it was told, and every music start, so that a restart can be told from a
// piece that simply went on.
struct Speaker final : IAudioOutput {
    void PlaySound(const std::string&, float) override {}
    void StartMusic(const std::string& key) override { starts.push_back(music = key); }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float value) override { volume = value; }
    void SetPaused(bool value) override { isPaused = value; }

    std::string music;
    std::vector<std::string> starts;
    float volume = 1;
    bool isPaused = false;
};

class MusicTest : public testing::Test {
protected:
    const SoundEvent calm{.key = "calm", .volume = 0.8f};
    const SoundEvent brisk{.key = "brisk", .fadeIn = 0s};
    Runtime runtime;
    // Audio takes ownership of this on the next line. The pointer is kept for looking only and is
    // valid as long as the runtime.
    Speaker* speaker = new Speaker;
    Audio& audio = runtime.Install<Audio>(std::unique_ptr<IAudioOutput>(speaker));
};

// Halfway through the one-second fade-in the volume is 0.8 / 2 = 0.4. The fade-out goes on from
// there, to 0.2 after 0.25 s, and "brisk" starts only once it has ended. Stopping "calm" meanwhile
// must not cancel the waiting piece.
TEST_F(MusicTest, FadesOutBeforeTheNextPieceStarts) {
    audio.PlayMusic(calm);
    Advance(0.5s);
    EXPECT_NEAR(speaker->volume, 0.4f, 0.02f);
    audio.PlayMusic(brisk);
    audio.StopMusic(calm);
    Advance(0.25s);
    EXPECT_EQ(speaker->music, "calm");
    EXPECT_NEAR(speaker->volume, 0.2f, 0.02f);
    Advance(0.4s);
    EXPECT_EQ(speaker->music, "brisk");
    EXPECT_EQ(speaker->volume, 1);
    audio.StopAllMusic();
    Advance(1.1s);
    EXPECT_EQ(speaker->music, "");
}

// A pause freezes the fade-out. If it ran on during the 5 seconds, "calm" would end and need a
// second start. Muting does stop the piece, and unmuting brings it back.
TEST_F(MusicTest, ComesBackFromAFadeAPauseAndMuting) {
    audio.PlayMusic(calm);
    Advance(1s);
    audio.StopMusic(calm);
    runtime.SetPaused(true);
    Advance(5s);
    EXPECT_TRUE(speaker->isPaused);
    runtime.SetPaused(false);
    Advance(0.5s);
    audio.PlayMusic(calm);
    Advance(1s);
    EXPECT_EQ(speaker->starts.size(), 1U);

    audio.SetMusicMuted(true);
    Advance(2s);
    EXPECT_EQ(speaker->music, "");
    audio.SetMusicMuted(false);
    StepFrames();
    EXPECT_EQ(speaker->music, "calm");
}

// 16-bit stereo at 44,100 Hz, every byte of its 65,536 the same.
std::string Wave(char byte) {
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    return "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data\0\0\1\0"s +
           std::string(65'536, byte);
}

TEST(SoundDevice, PlaysSoundsAndMusicAndReportsABadAssetOnce) {
    const TempFolder folder;
    folder.Write("tap.wav", Wave('T'));
    folder.Write("tune.wav", Wave('M'));
    folder.Write("catalogue.json", R"({"assets": [{"key": "tap", "file": "tap.wav"},
        {"key": "tune", "file": "tune.wav"}, {"key": "bad", "file": "catalogue.json"}]})");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    const ScopeGuard restore([] { unsetenv("SDL_AUDIODRIVER"); });
    // Sound reaches the file in its own time, so this looks again every 10 ms for about ten
    // seconds before giving up.
    const auto hears = [&](char byte) {
        for (int i = 0; i < 1000; ++i, std::this_thread::sleep_for(10ms)) {
            if (ReadFile(folder / "heard")->find(std::string(64, byte)) != std::string::npos) return true;
        }
        return false;
    };
    const LogCapture log;
    Runtime runtime;
    runtime.Install<Assets>(folder.Path());
    auto& audio = runtime.Install<Audio>(OpenSoundDevice());

    for (const char* key : {"bad", "bad", "", "tap"}) audio.PlaySound({.key = key});
    EXPECT_TRUE(hears('T'));
    // No fade-in, because a lower volume would change the bytes that are searched for.
    audio.PlayMusic({.key = "tune", .fadeIn = 0s});
    StepFrames();
    EXPECT_TRUE(hears('M'));
    EXPECT_THAT(log.Problems(), testing::ElementsAre("Cannot play bad"));
}

// With an unknown driver there is no device, yet the music still counts as playing.
TEST(SoundDevice, GameRunsOnWithoutOne) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const ScopeGuard restore([] { unsetenv("SDL_AUDIODRIVER"); });
    Runtime runtime;
    auto& audio = runtime.Install<Audio>(OpenSoundDevice());
    audio.PlaySound({.key = "tap"});
    audio.PlayMusic({.key = "tune"});
    StepFrames();
    EXPECT_TRUE(audio.IsPlaying({.key = "tune"}));
}

}  // namespace
}  // namespace Engine
