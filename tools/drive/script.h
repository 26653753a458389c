// Plays a script: one command a line, with blank lines and # comments between them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Tindra::Drive {

class Player;

// False at "quit".
bool PlayLine(Player& player, std::string_view line);

// Until the script ends or the game quits. Throws std::runtime_error, naming the line, when a command fails.
void PlayScript(Player& player, std::istream& script);

std::string DescribeCommands();

}  // namespace Tindra::Drive
