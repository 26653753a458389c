// Plays sounds, and one looping piece of music with fades.
#pragma once

#include <optional>
#include <unordered_set>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_event.h"
#include "engine/core/runtime.h"

namespace Engine {

// Silent, but otherwise the same, unless the host installs it with an output:
// `runtime.Install<Audio>(OpenSoundDevice())`. It holds still while the game is paused.
class Audio final : public System {
public:
    explicit Audio(std::unique_ptr<IAudioOutput> output = nullptr);

    void PlaySound(const SoundEvent& sound);

    // Other music fades out first. Music that is playing already goes on.
    void PlayMusic(const SoundEvent& music);
    void StopMusic(const SoundEvent& music);
    void StopAllMusic();
    // From `PlayMusic` until it is stopped or replaced.
    bool IsPlaying(const SoundEvent& music) const { return _wanted && _wanted->key == music.key; }

    // Muted music fades out, and starts again when it is let back.
    void SetMusicMuted(bool isMuted) { _isMusicMuted = isMuted; }

    void Tick(Phase phase) override;

private:
    void Fade(Seconds duration, float direction);
    // An asset that cannot be played is reported once, and skipped from then on.
    void Play(const std::string& key, const std::function<void()>& play);

    std::unique_ptr<IAudioOutput> _output;
    std::optional<SoundEvent> _wanted;
    std::optional<SoundEvent> _sounding;
    float _level = 0;  // of the fade, from 0 to 1
    bool _isMusicMuted = false;
    std::unordered_set<std::string> _unplayable;
    Subscription _pauseChanged;
};

}  // namespace Engine
