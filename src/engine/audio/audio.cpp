/*
 * Separates the music that is wanted from the music that is sounding. PlayMusic and the stop
 * methods only change the wanted one, and Tick moves the sounding one towards it, a step in each
 * late update. A change of music therefore fades the old piece to silence, stops it, and starts
 * the new one on a later tick.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/log/logger.h"

namespace Engine {
namespace {

const Logger cLog{"Audio"};

}  // namespace

Audio::Audio(std::unique_ptr<IAudioOutput> output) : _output(std::move(output)) {
    if (!_output) return;
    _pauseChanged =
        Runtime::Current().OnPauseChanged.Subscribe([this](bool isPaused) { _output->SetPaused(isPaused); });
}

void Audio::PlaySound(const SoundEvent& sound) {
    if (!_output || sound.key.empty() || Runtime::Current().IsPaused()) return;
    Play(sound.key, [&] { _output->PlaySound(sound.key, sound.volume); });
}

void Audio::PlayMusic(const SoundEvent& music) {
    if (!music.key.empty()) _wanted = music;
}

void Audio::StopMusic(const SoundEvent& music) {
    if (IsPlaying(music)) _wanted.reset();
}

void Audio::StopAllMusic() {
    _wanted.reset();
}

// The fades are ours because the mixer's own block the caller when one runs into the next.
void Audio::Tick(Phase phase) {
    if (phase != Phase::LateUpdate || !_output || Runtime::Current().IsPaused()) return;

    if (!_sounding && _wanted && !_isMusicMuted) {
        _sounding = _wanted;
        _output->SetMusicVolume(0);
        // When this fails, _sounding stays set, so the start is not tried again on each tick.
        Play(_sounding->key, [&] { _output->StartMusic(_sounding->key); });
    }
    if (!_sounding) return;
    // Music asked for again during its fade-out rises from the level it has reached.
    if (IsPlaying(*_sounding) && !_isMusicMuted) return Fade(_sounding->fadeIn, +1);

    Fade(_sounding->fadeOut, -1);
    if (_level > 0) return;
    _output->StopMusic();
    _sounding.reset();
}

void Audio::Fade(Seconds duration, float direction) {
    // A tick of 0.5 s in a fade of 2 s moves the level by 0.25, so four ticks complete it. A fade
    // of zero length takes the whole step at once.
    const float step =
        duration > Seconds::zero() ? Time::UnscaledDelta() / static_cast<float>(duration.count()) : 1;
    const float before = std::exchange(_level, std::clamp(_level + direction * step, 0.0f, 1.0f));
    if (_level != before) _output->SetMusicVolume(_level * _sounding->volume);
}

void Audio::Play(const std::string& key, const std::function<void()>& play) {
    if (_unplayable.contains(key)) return;
    try {
        play();
    } catch (const std::exception& error) {
        _unplayable.insert(key);
        cLog.Warn(error, "Cannot play {0}", key);
    }
}

}  // namespace Engine
