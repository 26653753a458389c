// The real game on the shipped content, with a scripted player, and the ways through it that benchmarks take.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "drive/player.h"

namespace Bench {

// About what the game chooses on a desktop 1,080 pixels high.
constexpr Engine::Vec2i cWindowSize{450, 974};

constexpr const char* cLargestPicture = "grand-mandala";
constexpr Engine::Vec2i cLargestPictureSize{2048, 2048};

// Of a shipped picture, while a game runs.
std::string IdOf(const std::string& pictureName);

class Session final {
public:
    enum class Display { Window, Headless };

    explicit Session(const std::filesystem::path& dataDir, Display display = Display::Window);

    Tindra::Drive::Player& Player() { return _player; }
    // Commands of tindra-drive, one a line.
    void Play(const std::string& script);

    // From the launch to a library with nothing over it.
    void EnterLibrary();
    void OpenLargestPicture();
    void LeavePicture();
    void OpenHiddenPets();
    void LeaveHiddenPets();

    // Called with each finished frame, while the window's pixels can still be read.
    std::function<void()> OnFrameDrawn;

private:
    void DeclineOffers();

    Tindra::Drive::Player _player;
};

}  // namespace Bench
