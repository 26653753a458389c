// A loaded player profile for a test. It needs a `FrameFixture`, and most of it needs tables (game_data.h).
#pragma once

#include "data/profiles/profiles_manager.h"

namespace Testing {

// Loads from the test's data folder and binds `IProfilesManager`. The first call makes a new player without
// tokens; a later one is a relaunch, which knows only what was saved.
Orvane::ProfilesManager& LoadPlayerData();
void SavePlayerData();

// Adds to a balance.
void GiveTokens(const std::string& tokenTypeId, std::uint32_t count);

// As a visit to the colouring scene does: starts the catalogue's version of the picture, paints its first
// regions and leaves. Painting them all finishes it.
Orvane::MatchProgressPtr PaintPicture(const std::string& pictureId, std::uint32_t painted,
                                      std::uint32_t allRegions);

}  // namespace Testing
