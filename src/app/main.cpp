/*
 * Hands the command line to RunWithOptions and opens the window inside the callback, so --help and
 * a bad option end the program without one.
 */
#include "app/host.h"
#include "app/launch_game.h"
#include "platform/desktop/desktop_window.h"

int main(int argc, char** argv) {
    using namespace Tindra;
    const ProgramInfo program{.name = "tindra", .description = "Tindra: colour by number."};
    return RunWithOptions(program, argc, argv, [](const Options& options) {
        auto window = std::make_unique<Platform::DesktopWindow>("Tindra", options.size);
        Host(options, {.launch = LaunchGame, .window = std::move(window)}).Run();
        return EXIT_SUCCESS;
    });
}
