// A player who does anything at all, to shake out crashes and screens that cannot be left.
#pragma once

namespace Tindra::Drive {

class Arguments;
class Player;

// Takes a seed and a number of inputs. It prints each as a command before it plays it, so what it printed
// is a script. Now and then it tries in earnest to get to another scene, and throws std::runtime_error if
// there is no way.
void Monkey(Player& player, Arguments& arguments);

}  // namespace Tindra::Drive
