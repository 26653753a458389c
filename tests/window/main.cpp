// The game's host and window around the probe scene, which prints what happens to it.
#include <iostream>

#include "app/host.h"
#include "platform/desktop/desktop_window.h"
#include "support/probe_scene.h"

int main(int argc, char** argv) {
    using namespace Tindra;
    const Launcher launch = [](const Options&) {
        Testing::LoadProbeScene([](const std::string& line) { std::cout << line << std::endl; });
        return nullptr;
    };
    return RunWithOptions({.name = "window_probe"}, argc, argv, [&](const Options& options) {
        auto window = std::make_unique<Platform::DesktopWindow>("Probe", options.size);
        Host(options, {.launch = launch, .window = std::move(window)}).Run();
        return EXIT_SUCCESS;
    });
}
