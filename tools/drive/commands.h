// The commands that a script may use.
#pragma once

#include <span>
#include <string_view>

namespace Tindra::Drive {

class Arguments;
class Player;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // Reads its arguments and acts. It fails by throwing.
    void (*run)(Player& player, Arguments& arguments);
};

std::span<const Command> Commands();

}  // namespace Tindra::Drive
