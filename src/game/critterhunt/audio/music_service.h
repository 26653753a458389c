// The music that plays while a hidden-pet level does.
#pragma once

#include "engine/audio/audio.h"
#include "frame/features/mono_installer.h"

namespace Tindra {

struct MusicSettings {
    Engine::SoundEvent gameplayMusic;
};

// All three fade.
class IMusicService {
public:
    virtual ~IMusicService() = default;

    virtual void StartGameplayMusic() = 0;
    virtual void StopGameplayMusic() = 0;
    virtual void StopAllMusic() = 0;
};

class MusicService final : public IMusicService, public Engine::IDisposable {
public:
    explicit MusicService(const MusicSettings& musicSettings) : _musicSettings(musicSettings) {}

    void StartGameplayMusic() override { _audio.PlayMusic(_musicSettings.gameplayMusic); }
    void StopGameplayMusic() override { _audio.StopMusic(_musicSettings.gameplayMusic); }
    void StopAllMusic() override { _audio.StopAllMusic(); }

    // A restart of the game ends the scene without a return to the main screen.
    void Dispose() override { StopGameplayMusic(); }

private:
    MusicSettings _musicSettings;
    Engine::Audio& _audio = Engine::Runtime::Current().Get<Engine::Audio>();
};

class MusicInstaller final : public Orvane::MonoInstaller {
public:
    explicit MusicInstaller(MusicSettings settings) : _settings(std::move(settings)) {}

    void Configure(Engine::ScopeBuilder& builder) override {
        builder.RegisterInstance(_settings);
        builder.Register<MusicService>().As<IMusicService>();
    }

private:
    MusicSettings _settings;
};

}  // namespace Tindra
