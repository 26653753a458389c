// Plays a script: one command a line, with blank lines and # comments between them.
#pragma once

#include <iosfwd>
#include <string>

namespace Tindra::Drive {

class Player;

// Until the script ends or the game quits. Throws std::runtime_error, naming the line, when a command fails.
void PlayScript(Player& player, std::istream& script);

std::string DescribeCommands();

}  // namespace Tindra::Drive
