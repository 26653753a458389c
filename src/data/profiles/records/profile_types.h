// The names of the player's records. To read one, include its "pdata/<file>.pb.h".
#pragma once

#include <memory>

#include "protocol/namespaces.h"

namespace pdata {
class BonusMatchEntry;
class LinksToSocialNetworksData;
class MatchProgress;
class PDataGameBase;
class PDataShared;
class PDataWallet;
class TokenEntry;
}  // namespace pdata

namespace config_game {
class Price;
class Reward;
}  // namespace config_game

namespace diru {
class StartMatchResponse;
}

namespace Orvane {

struct BASpendEarnDetails;

// A working copy of one picture's progress. Changes reach the wallet only when it is pushed back.
using MatchProgressPtr = std::shared_ptr<MSPData::MatchProgress>;

}  // namespace Orvane
