/*
 * Plays the script from standard input on a `Player` that is given the game's launcher. The game
 * starts only with the first frame, so a script can set things up before.
 */
#include <iostream>

#include "app/launch_game.h"
#include "drive/player.h"
#include "drive/script.h"

int main(int argc, char** argv) {
    using namespace Tindra;
    const ProgramInfo program{.name = "tindra-drive",
                              .description = "Plays Tindra from a script, headless and on a virtual clock.",
                              .helpFooter = Drive::DescribeCommands()};
    return RunWithOptions(program, argc, argv, [](const Options& options) {
        Drive::Player player(options, LaunchGame);
        Drive::PlayScript(player, std::cin);
        return EXIT_SUCCESS;
    });
}
