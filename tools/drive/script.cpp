/*
 * Takes the first word of a line as a command's name, looks it up in the Commands() table and runs
 * that entry with the remaining words. PlayScript feeds lines to PlayLine until it returns false
 * or throws. The help text is built from the same table, so a new entry is both playable and
 * listed.
 */
#include "drive/script.h"

#include <algorithm>
#include <cstdio>
#include <istream>

#include <fmt/format.h>

#include "drive/arguments.h"
#include "drive/commands.h"
#include "drive/player.h"

namespace Tindra::Drive {

bool PlayLine(Player& player, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return true;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return true;

    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) throw std::runtime_error("no such command (see --help)");
    const bool isQuit = name == "quit";
    // Quit itself is let through, so a script may still end with it after the game has quit.
    if (!isQuit && Engine::Runtime::Current().QuitRequested()) throw std::runtime_error("the game has quit");
    command->run(player, arguments);
    arguments.ExpectEnd();
    return !isQuit;
}

void PlayScript(Player& player, std::istream& script) {
    std::string line;
    // Blank lines and comments count too, so the number agrees with a text editor's.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (!PlayLine(player, line)) break;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
        // Whoever types the commands waits for the answer.
        std::fflush(stdout);
    }
}

std::string DescribeCommands() {
    std::string text =
        "Commands, one a line on standard input. Points are pixels from the window's top left.\n";
    for (const Command& command : Commands()) {
        text +=
            fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return text +
           "Ahead of all other commands, \"date\", \"network\" and \"seed\" apply before the game launches.";
}

}  // namespace Tindra::Drive
