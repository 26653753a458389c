/*
 * Plays sounds and music through SDL_mixer. OpenSoundDevice starts the audio subsystem and the
 * mixer, and the device it returns shuts both down. Sounds are decoded once and kept by key, while
 * music is decoded from bytes held in memory as it plays. A failure to load throws with the
 * mixer's own message.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/log/logger.h"

namespace Engine {
namespace {

const Logger cLog{"SoundDevice"};

constexpr int cSampleRate = 44'100;
constexpr int cStereo = 2;
constexpr int cBufferSamples = 1024;
constexpr int cVoices = 16;
// SDL_mixer takes -1 for all channels in the calls below, and for endless looping when it starts
// music.
constexpr int cAllVoices = -1;
constexpr int cForEver = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The stream does not copy the bytes, so they must outlive whatever still reads from it.
SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Takes over a mixer that is open.
class SoundDevice final : public IAudioOutput {
public:
    SoundDevice() { Mix_AllocateChannels(cVoices); }

    ~SoundDevice() override {
        // Music and sounds have to be freed while the mixer is still open, so they go before it is
        // closed.
        _music.reset();
        _sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const std::string& key, float volume) override {
        Mix_Chunk& sound = Load(key);
        int voice = Mix_GroupAvailable(cAllVoices);
        // With all 16 voices busy, the sound that started longest ago is cut off to make room.
        if (voice < 0) voice = Mix_GroupOldest(cAllVoices);
        // A channel keeps its volume from one sound to the next, so it is set for each play, and
        // before the start.
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, &sound, 0);
    }

    void StartMusic(const std::string& key) override {
        // The old track still decodes from _musicBytes, so it must be freed before they are
        // replaced.
        StopMusic();
        _musicBytes = Runtime::Current().Get<Assets>().Read(key);
        _music.reset(Mix_LoadMUS_RW(StreamOver(_musicBytes), SDL_TRUE));
        if (!_music || Mix_PlayMusic(_music.get(), cForEver) != 0) throw std::runtime_error(Mix_GetError());
    }

    // Freeing the music also halts it.
    void StopMusic() override { _music.reset(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void SetPaused(bool isPaused) override {
        isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
        isPaused ? Mix_Pause(cAllVoices) : Mix_Resume(cAllVoices);
    }

private:
    using Sound = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk& Load(const std::string& key) {
        if (const auto found = _sounds.find(key); found != _sounds.end()) return *found->second;
        const auto bytes = Runtime::Current().Get<Assets>().Read(key);
        // The whole sound is decoded here, so the local bytes may go when the method returns.
        // SDL_TRUE lets the mixer close the stream.
        Sound sound(Mix_LoadWAV_RW(StreamOver(bytes), SDL_TRUE), Mix_FreeChunk);
        if (!sound) throw std::runtime_error(Mix_GetError());
        return *_sounds.emplace(key, std::move(sound)).first->second;
    }

    std::unordered_map<std::string, Sound> _sounds;
    std::string _musicBytes;  // decoded while it plays
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenSoundDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(cSampleRate, MIX_DEFAULT_FORMAT, cStereo, cBufferSamples) == 0) {
        return std::make_unique<SoundDevice>();
    }
    // The error is logged before the subsystem is shut down, and only a subsystem that did start
    // is shut down.
    cLog.Info("Playing on without sound: {0}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace Engine
