// Where the audio goes: a sound card, or a test's recorder.
#pragma once

#include <memory>
#include <string>

namespace Engine {

// Sounds and music are named by their catalogue keys. What cannot be played throws.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void PlaySound(const std::string& key, float volume) = 0;

    // There is one track, and it loops.
    virtual void StartMusic(const std::string& key) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void SetPaused(bool isPaused) = 0;
};

// Null, with a line in the log, when the machine has no sound device.
std::unique_ptr<IAudioOutput> OpenSoundDevice();

}  // namespace Engine
