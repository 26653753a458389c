// Picks the few recommended pictures that the library moves up, in turn from a pool.
#pragma once

#include "game/catalogue/records/match_build_context.h"

namespace Tindra {

// A new block once a day or once a session, and the stored one in between. The caller keeps the context
// alive.
Engine::Task<FeaturedBlock> GetFeaturedBlockAsync(MatchBuildContext* context,
                                                  Engine::CancellationToken token);

}  // namespace Tindra
